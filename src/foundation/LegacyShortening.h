// How many bytes shorter than its full length the basic record of an older module class is
// in a file of a given data version. Files before 0x315 stored the record without the fields
// added later; the version is compared signed, as those files' readers compared it.
#pragma once

namespace legacyshortening {

int ShortenedBy(int version);

} // namespace legacyshortening
