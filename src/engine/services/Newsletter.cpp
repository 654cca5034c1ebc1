/*
 * Checks the rough form of an e-mail address and saves a sign-up request.
 */
#include "engine/services/Newsletter.h"

#include "engine/Engine.h"
#include "engine/profile/SavedTable.h"
#include "engine/text/Texts.h"

namespace cw {

bool Newsletter::isAddress(std::string_view text) {
    const std::size_t at = text.find('@');
    if (at == 0 || at == text.npos || at != text.rfind('@') || text.find(' ') != text.npos) return false;
    const std::size_t dot = text.rfind('.');
    return dot != text.npos && dot > at + 1 && dot + 1 < text.size();
}

WriteError Newsletter::signUp(const std::string& address) {
    const Table request{
        {"url", engine.globals["requestEmailURL"]}, {"email", address}, {"language", engine.texts().language()}};
    return saveTable(request, engine.saveDir() + "/newsletter.dat", engine.log);
}

}  // namespace cw
