// The spoken names of the generated pictures, as a screen reader announces them.
#pragma once

namespace assets {

// The words drawn into a picture, or the name its generator gave it.
struct PictureName {
    const char* picture;
    const char* spoken;
};

// Every picture that has a spoken name, in order of picture name; a null entry ends the list.
extern const PictureName pictureNames[];

} // namespace assets
