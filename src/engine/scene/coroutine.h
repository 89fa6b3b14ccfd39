#pragma once

// The coroutine library under one name, where the standard library has it under the standard name
// or still under the experimental one.
#if __has_include(<coroutine>)
#include <coroutine>
namespace coro = std;
#else
#include <experimental/coroutine>
namespace coro = std::experimental;
#endif
