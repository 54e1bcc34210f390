#pragma once

#include <array>
#include <cstddef>
#include <string_view>

// A text for each value of an enumeration, each written beside the value it is
// for, in the order of the values, so that a value finds its text by index.
// The table's size is the number of values; InKeyOrder lets a static_assert
// hold a table to that order, which also finds a value left out.
template <class Key>
struct KeyedText {
    Key key;
    std::string_view text;
};

template <class Key, std::size_t N>
using KeyedTexts = std::array<KeyedText<Key>, N>;

template <class Key, std::size_t N>
constexpr bool InKeyOrder(const KeyedTexts<Key, N>& table)
{
    for (std::size_t i = 0; i < N; ++i) {
        if (static_cast<std::size_t>(table[i].key) != i)
            return false;
    }
    return true;
}

template <class Key, std::size_t N>
constexpr std::string_view TextOf(const KeyedTexts<Key, N>& table, Key key)
{
    return table[static_cast<std::size_t>(key)].text;
}
