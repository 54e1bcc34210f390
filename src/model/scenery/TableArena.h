#pragma once

#include <cstddef>
#include <vector>

// Storage for the tables of one document: large blocks of memory (see
// LargePages.h) handed out one after another. The block handed out last can
// grow and shrink in place, which is how the path of the object being read
// grows without being copied, and takes its chunk along when it has the chunk
// to itself; any other block that grows is moved to the end and its old space
// stays unused. Memory comes back only all at once, with Release or the arena's
// end, after every table in it has gone.
class CTableArena {
public:
    CTableArena() = default;
    CTableArena(const CTableArena&) = delete;
    CTableArena& operator=(const CTableArena&) = delete;
    ~CTableArena();

    // Like realloc: the block (null for none) of the given bytes becomes one of
    // newBytes that begins with its first keptBytes; what follows them is
    // unspecified and is not touched, so that memory reserved but never written
    // costs nothing. 0 bytes give the block up and return null.
    void* Reallocate(void* block, std::size_t bytes, std::size_t keptBytes, std::size_t newBytes);
    void Release();
    // The bytes of address space the arena holds; only those written take memory.
    std::size_t GetMemoryHeld() const;

private:
    struct Chunk {
        char* base;
        std::size_t size;
        std::size_t used;
    };

    // Chunks double from one huge page, which is all that a small file takes,
    // up to a size whose end a large file seldom reaches.
    static constexpr std::size_t kFirstChunkSize = std::size_t{2} << 20;
    static constexpr std::size_t kLargestChunkSize = std::size_t{32} << 20;

    std::vector<Chunk> m_chunks;
    char* m_lastBlock = nullptr; // the block at the end of the last chunk
};
