// What the allocator has handed out and not yet been given back, in bytes: the memory the process uses, whether or
// not the system has had to find it pages yet.
#pragma once

#include <cstddef>

std::size_t LiveBytes();
