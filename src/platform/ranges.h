/*
 * Gives the game one name, rng, for its range algorithms, chosen at compile time. Where the
 * standard library is not libc++, or is libc++ 15 or later, rng is just an alias of std::ranges.
 * Otherwise each template takes the range's begin and end, wraps predicate, comparison and
 * projection into one lambda and hands that to the classic algorithm. The library headers have to
 * come before the version test, because they are what defines _LIBCPP_VERSION.
 */
#pragma once

#include <algorithm>
#include <functional>
#include <iterator>
#include <utility>

// The range algorithms that the game calls, under `rng`. They are the standard library's own where
// it has them; the browser's standard library has few of them yet, so there they are these plain
// forms over the classic algorithms, with the same arguments, projections and results.
#if !defined(_LIBCPP_VERSION) || _LIBCPP_VERSION >= 15000
namespace rng = std::ranges;
#else
namespace rng {

// The default projection: passes the element through as the same reference, without a copy.
struct identity {
  template <class T>
  constexpr T&& operator()(T&& value) const noexcept {
    return std::forward<T>(value);
  }
};
struct less {
  template <class A, class B>
  constexpr bool operator()(A&& a, B&& b) const {
    return std::forward<A>(a) < std::forward<B>(b);
  }
};
// Written with the operands swapped, so that a type needs only operator< to be sorted in
// descending order.
struct greater {
  template <class A, class B>
  constexpr bool operator()(A&& a, B&& b) const {
    return std::forward<B>(b) < std::forward<A>(a);
  }
};

// What copy and transform return: the end of the input and the position after the last element
// written.
template <class In, class Out>
struct in_out_result {
  In in;
  Out out;
};

namespace detail {
// A predicate of the projected element.
template <class Pred, class Proj>
auto Projected(Pred& pred, Proj& proj) {
  // Holds pred and proj by reference, as do the two helpers below. They are parameters of the
  // calling algorithm, so the lambda must not outlive that call.
  return [&](auto&& element) -> bool {
    // std::invoke lets a projection or predicate be a pointer to a member as well as a callable,
    // so &BoardRow::mine works as a projection.
    return std::invoke(pred, std::invoke(proj, std::forward<decltype(element)>(element)));
  };
}
// Whether the projected element equals `value`.
template <class T, class Proj>
auto Equal(const T& value, Proj& proj) {
  return [&](auto&& element) -> bool { return std::invoke(proj, element) == value; };
}
// An ordering of the projected elements.
template <class Comp, class Proj>
auto Ordered(Comp& comp, Proj& proj) {
  return [&](auto&& a, auto&& b) -> bool {
    return std::invoke(comp, std::invoke(proj, a), std::invoke(proj, b));
  };
}
}  // namespace detail

template <class R, class Pred, class Proj = identity>
auto find_if(R&& range, Pred pred, Proj proj = {}) {
  return std::find_if(std::begin(range), std::end(range), detail::Projected(pred, proj));
}
// Compares the projected element with the value, yet returns an iterator to the element itself, or
// the end when none matches.
template <class R, class T, class Proj = identity>
auto find(R&& range, const T& value, Proj proj = {}) {
  return std::find_if(std::begin(range), std::end(range), detail::Equal(value, proj));
}
template <class R, class Pred, class Proj = identity>
bool any_of(R&& range, Pred pred, Proj proj = {}) {
  return std::any_of(std::begin(range), std::end(range), detail::Projected(pred, proj));
}
// True for an empty range, as is none_of; any_of is false there.
template <class R, class Pred, class Proj = identity>
bool all_of(R&& range, Pred pred, Proj proj = {}) {
  return std::all_of(std::begin(range), std::end(range), detail::Projected(pred, proj));
}
template <class R, class Pred, class Proj = identity>
bool none_of(R&& range, Pred pred, Proj proj = {}) {
  return std::none_of(std::begin(range), std::end(range), detail::Projected(pred, proj));
}
template <class R, class Pred, class Proj = identity>
auto count_if(R&& range, Pred pred, Proj proj = {}) {
  return std::count_if(std::begin(range), std::end(range), detail::Projected(pred, proj));
}
template <class R, class T, class Proj = identity>
auto count(R&& range, const T& value, Proj proj = {}) {
  return std::count_if(std::begin(range), std::end(range), detail::Equal(value, proj));
}
// Needs random access iterators. Elements that compare equal may change their order.
template <class R, class Comp = less, class Proj = identity>
auto sort(R&& range, Comp comp = {}, Proj proj = {}) {
  std::sort(std::begin(range), std::end(range), detail::Ordered(comp, proj));
  return std::end(range);
}
// The first of several equal smallest elements, or the end of an empty range; max_element likewise
// gives the first of the largest.
template <class R, class Comp = less, class Proj = identity>
auto min_element(R&& range, Comp comp = {}, Proj proj = {}) {
  return std::min_element(std::begin(range), std::end(range), detail::Ordered(comp, proj));
}
template <class R, class Comp = less, class Proj = identity>
auto max_element(R&& range, Comp comp = {}, Proj proj = {}) {
  return std::max_element(std::begin(range), std::end(range), detail::Ordered(comp, proj));
}
// The range must already be ordered by comp on the projected elements. In 1, 3, 3, 5 the value 3
// gives index 1, where upper_bound gives index 3.
template <class R, class T, class Comp = less, class Proj = identity>
auto lower_bound(R&& range, const T& value, Comp comp = {}, Proj proj = {}) {
  // Only the element is projected; the value is already of the projected kind.
  return std::lower_bound(std::begin(range), std::end(range), value,
                          [&](auto&& element, const T& bound) {
                            return std::invoke(comp, std::invoke(proj, element), bound);
                          });
}
template <class R, class T, class Comp = less, class Proj = identity>
auto upper_bound(R&& range, const T& value, Comp comp = {}, Proj proj = {}) {
  // std::upper_bound passes the value first and the element second, the reverse of
  // std::lower_bound, so the lambda's parameters are swapped too.
  return std::upper_bound(std::begin(range), std::end(range), value,
                          [&](const T& bound, auto&& element) {
                            return std::invoke(comp, bound, std::invoke(proj, element));
                          });
}
template <class A, class B, class Pred = std::equal_to<>>
bool equal(A&& a, B&& b, Pred pred = {}) {
  // Giving both ends makes ranges of different lengths unequal instead of reading past the shorter
  // one.
  return std::equal(std::begin(a), std::end(a), std::begin(b), std::end(b), pred);
}
// Both ranges must be sorted ascending. Duplicates count: 1, 2, 2 includes 2, 2, but 1, 2 does
// not.
template <class A, class B>
bool includes(A&& a, B&& b) {
  return std::includes(std::begin(a), std::end(a), std::begin(b), std::end(b));
}
// The destination must have room for the whole range, unless out is an inserting iterator. Copying
// three elements returns out advanced by three.
template <class R, class Out>
auto copy(R&& range, Out out) {
  auto end = std::copy(std::begin(range), std::end(range), out);
  return in_out_result<decltype(std::end(range)), Out>{std::end(range), end};
}
template <class R, class Out, class F, class Proj = identity>
auto transform(R&& range, Out out, F f, Proj proj = {}) {
  // The projection runs first and f receives its result.
  auto end = std::transform(std::begin(range), std::end(range), out, [&](auto&& element) {
    return std::invoke(f, std::invoke(proj, element));
  });
  return in_out_result<decltype(std::end(range)), Out>{std::end(range), end};
}
template <class R>
auto reverse(R&& range) {
  std::reverse(std::begin(range), std::end(range));
  return std::end(range);
}
// Both values are read by reference throughout the pass, so neither should refer to an element of
// the range.
template <class R, class T>
auto replace(R&& range, const T& old, const T& fresh) {
  std::replace(std::begin(range), std::end(range), old, fresh);
  return std::end(range);
}

}  // namespace rng
#endif
