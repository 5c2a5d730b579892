#pragma once

/// Hands the memory that has been freed back to the system, so that the resident size falls after a large release,
/// such as a world's models. It takes about a millisecond.
void ReturnFreedMemory();

/// Has every block of a megabyte or more given back to the system as soon as it is freed, on whichever thread frees
/// it, as large pictures and replies come and go. The C library would otherwise raise that size each time such a block
/// is freed, and keep the later ones for itself until ReturnFreedMemory, which holds up every thread that allocates
/// while it works: on a fragmented heap, for a hundred milliseconds.
void GiveBackLargeBlocksAtOnce();
