#pragma once
// A page that is built from its template the first time something uses it, so that a screen
// hosting many pop-ups starts with none of them made. Reaching through it (`->`, `*`, `Get`, a
// plain pointer) or asking whether there is one builds it, as a page that cannot be built is none;
// code that only brings a page up to date uses IfBuilt, since an unbuilt page fills itself when it
// is built.

#include <functional>
#include <utility>

namespace Tolvo {

template <class T>
class LazyPage {
public:
    using Make = std::function<T*()>;
    using Built = std::function<void(T&)>;

    LazyPage() = default;
    LazyPage(const LazyPage&) = delete;
    LazyPage& operator=(const LazyPage&) = delete;

    // Forgets any page; the next use makes one and then runs `built` on it. The page is known
    // before `built` runs, so its set-up may reach it through this holder again.
    void Reset(Make make, Built built = {}) {
        mPage = nullptr;
        mMake = std::move(make);
        mBuilt = std::move(built);
    }

    T* Get() const {
        if (!mPage && mMake) {
            const Make make = std::exchange(mMake, {});
            mPage = make();
            if (const Built built = std::exchange(mBuilt, {}); mPage && built) {
                built(*mPage);
            }
        }
        return mPage;
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    // Where a plain pointer to the page is wanted, the page is wanted.
    operator T*() const { return Get(); }  // NOLINT(google-explicit-constructor)

    bool IsBuilt() const { return mPage != nullptr; }
    // The page when it has been built, without building it.
    T* IfBuilt() const { return mPage; }
    template <class F>
    void IfBuilt(F&& use) const {
        if (mPage) {
            std::forward<F>(use)(*mPage);
        }
    }

private:
    mutable Make mMake;
    mutable Built mBuilt;
    mutable T* mPage = nullptr;
};

}  // namespace Tolvo
