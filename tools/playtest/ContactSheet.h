#pragma once

#include "platform/Bitmap.h"

namespace cw::playtest {

/// Small copies of a film's frames on one picture, in reading order. A long film is thinned out evenly.
class ContactSheet {
public:
    void add(const Bitmap& frame);
    bool isEmpty() const { return thumbnails.empty(); }
    Bitmap compose() const;

private:
    std::vector<Bitmap> thumbnails;
    int framesSeen = 0;
    /// One frame in this many is kept.
    int stride = 1;
};

}  // namespace cw::playtest
