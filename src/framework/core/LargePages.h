#pragma once

#include <cstddef>

// Zero-filled memory for large tables that are filled once and read often, in
// whole huge pages (2 MB). The system is asked to back it with huge pages where
// it can, so that filling it takes one page fault per 2 MB rather than one per
// 4 KB, and walking it fewer translation misses. Only the pages written take
// memory. Throws std::bad_alloc when there is no memory.
void* AllocateLargePages(std::size_t bytes);
// Resizes memory from AllocateLargePages, with the size it was asked for, keeping
// its contents: the pages move, nothing is copied. The block may move.
void* ResizeLargePages(void* block, std::size_t bytes, std::size_t newBytes);
// Gives back memory from AllocateLargePages, with the size it was asked for.
void FreeLargePages(void* block, std::size_t bytes);
