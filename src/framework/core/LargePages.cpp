#include "framework/core/LargePages.h"

#include <cstdint>
#include <new>
#include <sys/mman.h>

namespace {

// The huge page size of x86-64 and of most ARM64 systems; elsewhere the only
// cost of the alignment is some address space.
constexpr std::size_t kHugePage = std::size_t{2} << 20;

std::size_t RoundUp(std::size_t bytes)
{
    return (bytes + kHugePage - 1) / kHugePage * kHugePage;
}

} // namespace

void* AllocateLargePages(std::size_t bytes)
{
    // The block is aligned to a huge page, as the system can back only aligned
    // whole huge pages with one: one page more is mapped and the ends cut off.
    const std::size_t size = RoundUp(bytes);
    const std::size_t mapped = size + kHugePage;
    void* raw = ::mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (raw == MAP_FAILED)
        throw std::bad_alloc();
    const auto start = reinterpret_cast<std::uintptr_t>(raw);
    const std::uintptr_t aligned = (start + kHugePage - 1) / kHugePage * kHugePage;
    if (aligned > start)
        ::munmap(raw, aligned - start);
    if (const std::size_t tail = start + mapped - (aligned + size))
        ::munmap(reinterpret_cast<void*>(aligned + size), tail);
    void* block = reinterpret_cast<void*>(aligned);
#ifdef MADV_HUGEPAGE
    // Only advice: where huge pages are off, the memory works in small pages.
    ::madvise(block, size, MADV_HUGEPAGE);
#endif
    return block;
}

void* ResizeLargePages(void* block, std::size_t bytes, std::size_t newBytes)
{
    void* moved = ::mremap(block, RoundUp(bytes), RoundUp(newBytes), MREMAP_MAYMOVE);
    if (moved == MAP_FAILED)
        throw std::bad_alloc();
    return moved;
}

void FreeLargePages(void* block, std::size_t bytes)
{
    if (block)
        ::munmap(block, RoundUp(bytes));
}
