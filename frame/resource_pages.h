#pragma once
#include <QtGlobal>

namespace frame {

// Registers the program's resources (pictures, backgrounds, fonts, sounds), once.
void initResources();

// Gives back the memory pages that reading a compressed resource (a picture's packed pixels)
// brought into the program, once it is decoded: the program then keeps only the decoded
// pixels. The pages stay in the system's file cache, and a later read of anything on them
// brings them back unchanged, so it is safe for any data of the program's read-only part.
// Does nothing where the system offers no way to.
void releaseResourcePages(const void* data, qint64 size);

} // namespace frame
