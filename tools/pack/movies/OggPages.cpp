/*
 * Cuts a Vorbis file into pages stamped with the time at which they end, and joins the pages of
 * several streams into one file. The times decide where the pages of one stream fall among those
 * of another.
 */
#include "pack/movies/OggPages.h"

#include <algorithm>

#include "core/Fault.h"

namespace cw::pack {
namespace {

// The Vorbis identification header holds the rate from byte 12 on, lowest byte first: 68, 172, 0
// gives 44100. A body too short for it gives 1.
double sampleRateOf(const ogg_page& opening) {
    constexpr int offset = 12;
    const unsigned char* rate = opening.body + offset;
    return opening.body_len < offset + 3 ? 1 : rate[0] | rate[1] << 8 | rate[2] << 16;
}

}  // namespace

OggPage::OggPage(const ogg_page& page, double endSeconds)
    : bytes(page.header, page.header + page.header_len),
      role(endSeconds > 0 ? Role::Data : Role::Header),
      seconds(endSeconds) {
    bytes.append(page.body, page.body + page.body_len);
    if (ogg_page_bos(&page)) role = Role::Opening;
}

std::vector<OggPage> vorbisPages(std::string_view file) {
    ogg_sync_state sync;
    ogg_sync_init(&sync);
    std::ranges::copy(file, ogg_sync_buffer(&sync, std::ssize(file)));
    ogg_sync_wrote(&sync, std::ssize(file));

    std::vector<OggPage> pages;
    double sampleRate = 1, seconds = 0;
    for (ogg_page page; ogg_sync_pageout(&sync, &page) == 1;) {
        if (pages.empty()) sampleRate = sampleRateOf(page);
        // The granule position counts samples, but is -1 on a page where no packet ends; such a
        // page keeps the time before it.
        seconds = std::max(seconds, static_cast<double>(ogg_page_granulepos(&page)) / sampleRate);
        pages.emplace_back(page, seconds);
    }
    ogg_sync_clear(&sync);
    require(!pages.empty(), "the sound track is no Ogg file");
    return pages;
}

std::string interleave(std::vector<OggPage> pages) {
    // The sort must be stable, since pages of one stream with equal times have to keep their
    // order.
    std::ranges::stable_sort(pages, {}, [](const OggPage& page) { return std::pair(page.role, page.seconds); });
    std::string file;
    for (const OggPage& page : pages) file += page.bytes;
    return file;
}

}  // namespace cw::pack
