/*
 * Wraps std::vector so that the first element is 1 and the last is count(). Every indexed read,
 * insert and remove checks its index and raises the internal error with that index and the count.
 * Iteration and items() expose the vector in the same order.
 */
#pragma once
// Lists counted from 1, as the program's data model counts them.
// An index out of range is the program's internal error, never undefined behaviour.

#include <cstddef>
#include <utility>
#include <vector>

#include "platform/InternalError.h"

template <typename T>
class List {
 public:
  List() = default;
  // A count of zero or less gives an empty list; otherwise the elements are value-initialised.
  explicit List(int fixedCount) : items_(fixedCount > 0 ? fixedCount : 0) {}
  List(std::initializer_list<T> items) : items_(items) {}

  int count() const { return static_cast<int>(items_.size()); }
  bool empty() const { return items_.empty(); }

  T& operator[](int index) {
    check(index);
    return items_[static_cast<std::size_t>(index - 1)];
  }
  const T& operator[](int index) const {
    check(index);
    return items_[static_cast<std::size_t>(index - 1)];
  }
  // On an empty list this checks index 0, so it raises the index error instead of reading past the
  // vector.
  T& last() { return (*this)[count()]; }
  const T& last() const { return (*this)[count()]; }

  void append(T value) { items_.push_back(std::move(value)); }
  // Index count()+1 is allowed so that insert can append: with 3 items, insert(4, x) appends and
  // insert(5, x) raises the error with 5 and 3.
  void insert(int index, T value) {  // before element index; count()+1 appends
    if (index < 1 || index > count() + 1) raiseIndexError(index, count());
    items_.insert(items_.begin() + (index - 1), std::move(value));
  }
  void remove(int index) {
    check(index);
    items_.erase(items_.begin() + (index - 1));
  }
  void clear() { items_.clear(); }

  auto begin() { return items_.begin(); }
  auto end() { return items_.end(); }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }
  const std::vector<T>& items() const { return items_; }

  // Lists are equal only when they have the same count and equal elements in the same order.
  friend bool operator==(const List& a, const List& b) { return a.items_ == b.items_; }

 private:
  void check(int index) const {
    if (index < 1 || index > count()) raiseIndexError(index, count());
  }
  std::vector<T> items_;
};
