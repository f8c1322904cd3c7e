#include "core/helpers.h"

#include "platform/forms/Services.h"
#include "platform/text/RuntimeError.h"

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <utility>

namespace {

// The key an index entry points to; an entry outside the keys raises.
template <class Key>
const Key& keyAt(const std::vector<int32_t>& idx, const std::vector<Key>& keys, int32_t i) {
    const int32_t k = idx[static_cast<std::size_t>(i)];
    if (k < 0 || static_cast<std::size_t>(k) >= keys.size()) text::raise(text::err::Subscript);
    return keys[static_cast<std::size_t>(k)];
}

void psSwapIndex(std::vector<int32_t>& idx, int32_t a, int32_t b) {
    std::swap(idx[static_cast<std::size_t>(a)], idx[static_cast<std::size_t>(b)]);
}

// One partition step of [first, last]: afterwards [first, j] and [i, last]
// are what is left to sort. Keys are compared byte by byte: for the texts
// the program stores that is the UTF-16 code unit order. Every index the
// step touches lies in [first, last] (the scans stop at the ends, and a swap
// only happens while i <= j), so the range is checked once: a range outside
// the index array raises before anything is exchanged, as the first look
// past its end would. The keys never move, only the indexes, so the pivot
// is the key itself rather than a copy.
template <class Key>
void partition(int32_t first, int32_t last, std::vector<int32_t>& idx, const std::vector<Key>& keys, int32_t& i,
               int32_t& j) {
    const long long top = static_cast<long long>(idx.size()) - 1;
    text::checkIndex(first, 0, top);
    text::checkIndex(last, 0, top);
    i = first;
    j = last;
    long long sum = static_cast<long long>(first) + last;
    auto m = static_cast<int32_t>(sum >= 0 ? sum / 2 : (sum - 1) / 2); // rounded down
    const Key& pivot = keyAt(idx, keys, m);
    while (j >= i) {
        while (keyAt(idx, keys, i) < pivot && i < last) ++i;
        while (keyAt(idx, keys, j) > pivot && j > first) --j;
        if (i <= j) {
            psSwapIndex(idx, i, j);
            ++i;
            --j;
        }
    }
}

// The two parts a partition leaves, [first, j] and [i, last], never overlap,
// so sorting one never touches the other and the order they are sorted in
// changes nothing: the same comparisons and exchanges happen in each. The
// smaller part is sorted by a call of its own and the larger one by this
// call's next round, so the calls nest at most log2(n) deep, whatever the
// keys (a middle pivot meets its worst case in keys that rise and fall). An
// error ends the round it happens in, as it ends that range's own call.
// Numbers that compare as the texts they stand for come out as those would.
template <class Key>
void quickSortAsc(int32_t first, int32_t last, std::vector<int32_t>& idx, const std::vector<Key>& keys) {
    while (first < last) {
        int32_t i = 0, j = 0;
        try {
            partition(first, last, idx, keys, i, j);
        } catch (const text::RuntimeError& e) {
            // This range stops; the caller's ranges go on being sorted.
            forms::MsgBox("csQuickSort_Asc(): " + e.Description, forms::vbOKOnly | forms::vbCritical, "エラー");
            return;
        }
        if (static_cast<long long>(j) - first < static_cast<long long>(last) - i) {
            quickSortAsc(first, j, idx, keys);
            first = i;
        } else {
            quickSortAsc(i, last, idx, keys);
            last = j;
        }
    }
}

// Row numbers in ascending order of their keys, equal keys in row order.
template <class Key>
std::vector<int32_t> ascendingOrder(const std::vector<Key>& keys) {
    std::vector<int32_t> order(keys.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&keys](int32_t a, int32_t b) {
        return keys[static_cast<std::size_t>(a)] < keys[static_cast<std::size_t>(b)];
    });
    return order;
}

// Where no two keys are equal, every sort gives the one ascending order, so
// a sort of fewer comparisons stands in for the quicksort; where two are,
// the quicksort decides their order.
template <class Key>
std::vector<int32_t> mostlyDistinct(const std::vector<Key>& keys) {
    std::vector<int32_t> order = ascendingOrder(keys);
    const auto equal = [&keys](int32_t a, int32_t b) {
        return keys[static_cast<std::size_t>(a)] == keys[static_cast<std::size_t>(b)];
    };
    if (std::adjacent_find(order.begin(), order.end(), equal) != order.end()) {
        std::iota(order.begin(), order.end(), 0);
        quickSortAsc(0, static_cast<int32_t>(keys.size()) - 1, order, keys);
    }
    return order;
}

} // namespace

void csQuickSort_Asc(int32_t first, int32_t last, std::vector<int32_t>& idx, const std::vector<std::string>& keys) {
    quickSortAsc(first, last, idx, keys);
}

std::vector<int32_t> sortMostlyDistinctKeys(const std::vector<std::string>& keys) { return mostlyDistinct(keys); }

std::vector<int32_t> sortMostlyDistinctKeys(const std::vector<uint64_t>& keys) { return mostlyDistinct(keys); }
