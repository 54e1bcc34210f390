#include "model/scenery/TableArena.h"

#include <algorithm>
#include <cstring>
#include <sanitizer/asan_interface.h>

#include "framework/core/LargePages.h"

namespace {

// Every block starts on a boundary fit for any table entry.
constexpr std::size_t kAlignment = 16;

std::size_t Aligned(std::size_t bytes)
{
    return (bytes + kAlignment - 1) / kAlignment * kAlignment;
}

// The address sanitizer knows nothing of memory mapped by hand: the arena tells
// it which bytes belong to a table, so that reading or writing past a table's end
// is caught as it is on the heap. Without the sanitizer these do nothing.
void MarkUsed(char* start, std::size_t bytes)
{
    ASAN_UNPOISON_MEMORY_REGION(start, bytes);
}

void MarkUnused(char* start, std::size_t bytes)
{
    ASAN_POISON_MEMORY_REGION(start, bytes);
}

} // namespace

CTableArena::~CTableArena()
{
    Release();
}

void CTableArena::Release()
{
    for (const Chunk& chunk : m_chunks) {
        MarkUsed(chunk.base, chunk.size); // for whatever is mapped there next
        FreeLargePages(chunk.base, chunk.size);
    }
    m_chunks.clear();
    m_lastBlock = nullptr;
}

void* CTableArena::Reallocate(void* block, std::size_t bytes, std::size_t keptBytes, std::size_t newBytes)
{
    char* const old = static_cast<char*>(block);
    const bool last = old && old == m_lastBlock;
    if (last) {
        Chunk& chunk = m_chunks.back();
        const auto offset = static_cast<std::size_t>(old - chunk.base);
        if (newBytes == 0) {
            MarkUnused(old, chunk.size - offset);
            chunk.used = offset;
            m_lastBlock = nullptr;
            return nullptr;
        }
        if (chunk.size - offset >= newBytes) {
            MarkUnused(old, chunk.size - offset);
            MarkUsed(old, newBytes);
            chunk.used = offset + Aligned(newBytes);
            return old;
        }
        if (offset == 0) {
            // A table with a chunk to itself takes the chunk along as it grows,
            // so that a huge table is neither copied nor held twice over.
            const std::size_t size = Aligned(newBytes);
            MarkUsed(chunk.base, chunk.size);
            chunk.base = static_cast<char*>(ResizeLargePages(chunk.base, chunk.size, size));
            chunk.size = size;
            chunk.used = size;
            m_lastBlock = chunk.base;
            MarkUnused(chunk.base, chunk.size);
            MarkUsed(chunk.base, newBytes);
            return chunk.base;
        }
    }
    if (newBytes == 0) {
        MarkUnused(old, bytes);
        return nullptr; // its space stays unused until the arena is released
    }
    if (old && newBytes <= bytes) {
        MarkUnused(old, bytes);
        MarkUsed(old, newBytes);
        return old; // a block before the last shrinks in place
    }

    const std::size_t size = Aligned(newBytes);
    if (m_chunks.empty() || m_chunks.back().size - m_chunks.back().used < size) {
        const std::size_t next = m_chunks.empty() ? kFirstChunkSize
                                                  : std::min(2 * m_chunks.back().size, kLargestChunkSize);
        const std::size_t chunkSize = std::max(next, size);
        m_chunks.reserve(m_chunks.size() + 1); // so that the chunk cannot be lost
        m_chunks.push_back({static_cast<char*>(AllocateLargePages(chunkSize)), chunkSize, 0});
        MarkUnused(m_chunks.back().base, chunkSize);
    }
    Chunk& chunk = m_chunks.back();
    char* const moved = chunk.base + chunk.used;
    MarkUsed(moved, newBytes);
    if (old) {
        std::memcpy(moved, old, std::min(keptBytes, newBytes));
        MarkUnused(old, bytes);
    }
    chunk.used += size;
    m_lastBlock = moved;
    return moved;
}

std::size_t CTableArena::GetMemoryHeld() const
{
    std::size_t bytes = 0;
    for (const Chunk& chunk : m_chunks)
        bytes += chunk.size;
    return bytes;
}
