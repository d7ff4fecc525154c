#pragma once
// A downloaded picture the bench shows, registered under a memory address of its own and
// forgotten when the next one replaces it or its holder goes.

#include <string>

namespace engine {
struct ImageData;
}

namespace Veltra::Demo {

class MemoryPicture {
public:
    MemoryPicture() = default;
    ~MemoryPicture() { Release(); }
    MemoryPicture(const MemoryPicture&) = delete;
    MemoryPicture& operator=(const MemoryPicture&) = delete;

    // Registers the picture in place of the one held; returns its address.
    const std::string& Put(const engine::ImageData& picture);
    void Release();
    const std::string& Source() const { return mSource; }

private:
    std::string mSource;
};

}  // namespace Veltra::Demo
