#pragma once

/// Hands the memory that has been freed back to the system, so that the resident size falls after a large release,
/// such as a world's models. It takes about a millisecond.
void ReturnFreedMemory();
