// The sanitizers' defaults, built into every program of the sanitizer build.
extern "C" const char* __asan_default_options();  // NOLINT(bugprone-reserved-identifier): the sanitizer's own name

extern "C" const char* __asan_default_options() {  // NOLINT(bugprone-reserved-identifier)
    // A single allocation this large means a count was read from damaged data and believed.
    //
    // The leak checker scans the thread-local blocks that libraries loaded at run time get from __tls_get_addr, and
    // finds each block's size by a guess at an older C library's layout: a block that starts 16 bytes into a page is
    // taken to follow a header holding its start and size. This C library keeps no such header there, so the checker
    // read whatever lay before such a block, and its tracer crashed as the process ended ("Tracer caught signal 11"),
    // after the test had passed. It records every other such block as empty, so leaving the call alone loses nothing.
    return "allocator_may_return_null=0:max_allocation_size_mb=512:intercept_tls_get_addr=0";
}
