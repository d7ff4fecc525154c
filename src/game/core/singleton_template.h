#pragma once
// A lazily created single instance of a plain class (not a scene object). The first call of
// Instance() creates it under the language's initialisation lock, so it may come from any
// thread. T derives from SingletonTemplate<T> and may keep its constructor private by naming
// SingletonTemplate<T> a friend.

namespace Tolvo {

template <class T>
class SingletonTemplate {
public:
    SingletonTemplate(const SingletonTemplate&) = delete;
    SingletonTemplate& operator=(const SingletonTemplate&) = delete;

    static T& Instance() {
        static T instance;
        return instance;
    }

    virtual void Init() {}
    virtual void Prewarm() {}

protected:
    SingletonTemplate() = default;
    virtual ~SingletonTemplate() = default;
};

}  // namespace Tolvo
