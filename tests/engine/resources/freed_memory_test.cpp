#include "engine/resources/freed_memory.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <vector>

// The sanitizers' allocator keeps freed blocks in quarantine and never hands them to the heap
// the test measures.
#if defined(__SANITIZE_ADDRESS__)
#define MOXIAN_OWN_ALLOCATOR 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define MOXIAN_OWN_ALLOCATOR 1
#endif
#endif

namespace {

constexpr long kMegabyteKb = 1024;

long ResidentKb() {
    long pages = 0;
    long resident = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) {
            resident = 0;
        }
        std::fclose(statm);
    }
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// Small blocks freed in the middle of the heap stay resident until a frame returns them, and only
// when something asked.
TEST(FreedMemory, SmallBlocksFreedByAClosedScreenGoBackAtTheEndOfTheFrameWhenAsked) {
#ifdef MOXIAN_OWN_ALLOCATOR
    GTEST_SKIP() << "the address sanitizer's allocator holds freed blocks itself";
#endif
    constexpr int kBlocks = 256 * 1024;
    constexpr int kBlockBytes = 120;  // 30 MB in all, each far below a mapping of its own
    std::vector<std::unique_ptr<char[]>> blocks;
    blocks.reserve(kBlocks);
    for (int i = 0; i < kBlocks; ++i) {
        blocks.emplace_back(new char[kBlockBytes]);
        blocks.back()[0] = static_cast<char>(i);
    }
    // A block after them keeps the freed ones from being the heap's top, which free gives back.
    const std::unique_ptr<char[]> pin(new char[kBlockBytes]);
    blocks.clear();
    blocks.shrink_to_fit();
    const long freed = ResidentKb();

    engine::ReturnFreedMemoryAtFrameEnd(1.0);
    EXPECT_GT(ResidentKb(), freed - 8 * kMegabyteKb) << "nothing asked, nothing returned";

    engine::ReturnFreedMemorySoon();
    engine::ReturnFreedMemoryAtFrameEnd(1.0);
    EXPECT_LT(ResidentKb(), freed - 16 * kMegabyteKb);
}

}  // namespace
