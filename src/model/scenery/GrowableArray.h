#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <new>
#include <type_traits>
#include <utility>
#include <vector>

#include "model/scenery/TableArena.h"

// A table whose length serves as its capacity: it is grown a step at a time, new
// entries zero, and its owner counts the valid ones. Only the entries written so
// far take memory; those after them read as zero. So a fresh point table of 30
// entries costs nothing until its first point, and a path of 11 vertices holds 11
// entries although its length is 20.
template <class T>
class CGrowableArray {
    // The storage is moved with realloc, which can often grow or shrink it in place.
    static_assert(std::is_trivially_copyable_v<T>);

public:
    CGrowableArray() = default;
    explicit CGrowableArray(std::size_t length) : m_length(length) {}
    CGrowableArray(const CGrowableArray& other) : m_length(other.m_length)
    {
        Reallocate(other.m_written);
        std::copy_n(other.m_data, other.m_written, m_data);
        m_written = other.m_written;
    }
    CGrowableArray(CGrowableArray&& other) noexcept
        : m_data(std::exchange(other.m_data, nullptr)), m_written(std::exchange(other.m_written, 0)),
          m_reserved(std::exchange(other.m_reserved, 0)), m_length(std::exchange(other.m_length, 0)),
          m_arena(std::exchange(other.m_arena, nullptr))
    {
    }
    CGrowableArray& operator=(CGrowableArray other) noexcept
    {
        std::swap(m_data, other.m_data);
        std::swap(m_written, other.m_written);
        std::swap(m_reserved, other.m_reserved);
        std::swap(m_length, other.m_length);
        std::swap(m_arena, other.m_arena);
        return *this;
    }
    // Storage from an arena goes back with the arena.
    ~CGrowableArray()
    {
        if (!m_arena)
            std::free(m_data);
    }

    // Takes the storage from the arena, which must outlive the table, instead of
    // the heap. Only for a table that holds no storage yet.
    void UseArena(CTableArena* arena)
    {
        if (!m_data)
            m_arena = arena;
    }

    std::size_t size() const { return m_length; }
    bool empty() const { return m_length == 0; }
    // Entries beyond a smaller length are dropped; entries of a larger one are zero.
    void SetSize(std::size_t length)
    {
        m_length = length;
        m_written = std::min(m_written, length);
    }

    // The index must be below size().
    const T& operator[](std::size_t index) const { return index < m_written ? m_data[index] : kZero; }
    T& operator[](std::size_t index)
    {
        if (index == m_written && index < m_reserved)
            m_data[m_written++] = T{}; // the next entry, as tables are mostly filled
        else if (index >= m_written)
            WriteUpTo(index);
        return m_data[index];
    }

    // The entries from the first to the last one written, one after another.
    const T* begin() const { return m_data; }
    const T* end() const { return m_data + m_written; }

    // The whole table, the entries never written included.
    operator std::vector<T>() const
    {
        std::vector<T> all(begin(), end());
        all.resize(m_length, T{});
        return all;
    }

    // Gives back the memory held beyond the entries written.
    void FreeExtra() { Reallocate(m_written); }

private:
    static constexpr T kZero{};

    // Makes the entries up to the index written ones, zero until they are set.
    void WriteUpTo(std::size_t index)
    {
        // Storage doubles although the length grows by steps, so that a long table
        // is not copied at every step.
        if (index >= m_reserved)
            Reallocate(std::max(index + 1, 2 * m_reserved));
        std::fill(m_data + m_written, m_data + index + 1, T{});
        m_written = index + 1;
    }

    void Reallocate(std::size_t count)
    {
        if (count == m_reserved)
            return;
        if (m_arena) {
            m_data = static_cast<T*>(
                m_arena->Reallocate(m_data, m_reserved * sizeof(T), m_written * sizeof(T), count * sizeof(T)));
        } else if (count == 0) {
            std::free(m_data);
            m_data = nullptr;
        } else if (void* moved = std::realloc(m_data, count * sizeof(T))) {
            m_data = static_cast<T*>(moved);
        } else {
            throw std::bad_alloc();
        }
        m_reserved = count;
    }

    T* m_data = nullptr;
    std::size_t m_written = 0;
    std::size_t m_reserved = 0;
    std::size_t m_length = 0;
    CTableArena* m_arena = nullptr;
};
