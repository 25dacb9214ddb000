/*
 * Rebuilds a page of text from the draw records of a print job. The left edges of the texts give
 * the columns, texts within one column give the widths, and texts across several columns widen
 * them where needed. From the widths come the starting positions, and the texts, sorted by height,
 * are then written line by line. Each stage relies on the one before it, so their order matters.
 */
#include "testing/PrintedPage.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace {

// Blanks between two columns.
constexpr size_t kGap = 2;

struct Placed {
    CRect rect;
    std::vector<std::string> chars; // one UTF-8 sequence each
    UINT format = 0;
    size_t first = 0; // the columns the cell spans
    size_t last = 0;
};

std::vector<std::string> Characters(const CString& text) {
    std::vector<std::string> chars;
    for (const char c : text.str()) {
        // UTF-8 continuation bytes have the form 10xxxxxx and join the character before them, so a
        // two-byte letter counts as one place.
        const bool continues = (static_cast<unsigned char>(c) & 0xC0) == 0x80;
        const char shown = c == '\t' || c == '\n' || c == '\r' ? ' ' : c;
        if (continues && !chars.empty())
            chars.back() += shown;
        else
            chars.emplace_back(1, shown);
    }
    return chars;
}

std::vector<Placed> TextsDrawn(const CDC& printer) {
    std::vector<Placed> texts;
    // Empty texts are left out, so they open no column of their own.
    for (const DrawRecord& r : printer.GetRecords())
        if (r.kind == DrawRecord::Text && !r.text.IsEmpty())
            texts.push_back({r.rect, Characters(r.text), r.format});
    return texts;
}

int Middle(const CRect& r) {
    return (r.top + r.bottom) / 2;
}

} // namespace

namespace simuser {

std::string ReadPrintedPage(const CDC& printer) {
    std::vector<Placed> texts = TextsDrawn(printer);
    if (texts.empty())
        return std::string();

    // Columns: every left edge a text starts at; a text spans the columns that start inside it.
    std::vector<LONG> lefts;
    for (const Placed& t : texts)
        lefts.push_back(t.rect.left);
    std::sort(lefts.begin(), lefts.end());
    lefts.erase(std::unique(lefts.begin(), lefts.end()), lefts.end());
    for (Placed& t : texts) {
        t.first =
            static_cast<size_t>(std::lower_bound(lefts.begin(), lefts.end(), t.rect.left) - lefts.begin());
        t.last = t.first;
        // With left edges 0, 50 and 100, a text from 0 to 100 spans the first two columns; an edge
        // equal to its right side is outside.
        while (t.last + 1 < lefts.size() && lefts[t.last + 1] < t.rect.right)
            ++t.last;
    }
    std::vector<size_t> width(lefts.size(), 0);
    for (const Placed& t : texts)
        if (t.first == t.last)
            width[t.first] = std::max(width[t.first], t.chars.size());
    // The characters from column a to column b, the gaps between the columns that hold any.
    auto extent = [&](size_t a, size_t b) {
        // A column without width adds no gap: widths 3, 0 and 4 make 3 + 2 + 4 = 9.
        size_t n = 0;
        for (size_t c = a; c <= b; ++c)
            n += width[c] + (c < b && width[c] > 0 ? kGap : 0);
        return n;
    };
    std::vector<const Placed*> spanning;
    for (const Placed& t : texts)
        if (t.first != t.last)
            spanning.push_back(&t);
    // Texts over fewer columns go first, so that a longer span counts the widening they caused.
    std::stable_sort(spanning.begin(), spanning.end(), [](const Placed* a, const Placed* b) {
        return a->last - a->first < b->last - b->first;
    });
    for (const Placed* t : spanning) {
        const size_t has = extent(t->first, t->last);
        // The last column takes the whole shortfall: widths 3 and 4 hold 9 characters, so a text
        // of 12 raises the 4 to 7.
        if (has < t->chars.size())
            width[t->last] += t->chars.size() - has;
    }
    std::vector<size_t> start(lefts.size(), 0);
    // Widths 3, 0 and 4 start at 0, 5 and 5.
    for (size_t c = 1; c < lefts.size(); ++c)
        start[c] = start[c - 1] + (width[c - 1] > 0 ? width[c - 1] + kGap : 0);

    // Lines: a text whose middle lies within a line's first cell belongs to that line.
    std::stable_sort(texts.begin(), texts.end(),
                     [](const Placed& a, const Placed& b) { return Middle(a.rect) < Middle(b.rect); });
    std::string page;
    size_t i = 0;
    LONG previousBottom = 0;
    while (i < texts.size()) {
        const CRect line = texts[i].rect;
        size_t end = i;
        LONG bottom = line.bottom;
        // The middles ascend, so testing against the first cell's bottom is enough: after a first
        // cell from 0 to 20, a text from 10 to 40 has its middle at 25 and begins the next line.
        while (end < texts.size() && Middle(texts[end].rect) < line.bottom) {
            bottom = std::max(bottom, texts[end].rect.bottom);
            ++end;
        }
        // After a bottom of 40, a line from 60 to 80 leaves a gap of 20, equal to its height, and
        // gets a blank line before it. The margin above the first line counts for nothing.
        if (i > 0 && line.top - previousBottom >= line.Height())
            page += '\n';
        previousBottom = bottom;

        std::vector<std::string> row;
        for (size_t k = i; k < end; ++k) {
            const Placed& t = texts[k];
            // The larger value keeps the unsigned subtraction below from wrapping.
            const size_t room = std::max(extent(t.first, t.last), t.chars.size());
            const size_t spare = room - t.chars.size();
            size_t at = start[t.first];
            // With 5 places to spare, right alignment moves the text by 5 and centring by 2.
            if (t.format & DT_RIGHT)
                at += spare;
            else if (t.format & DT_CENTER)
                at += spare / 2;
            if (row.size() < at + t.chars.size())
                row.resize(at + t.chars.size(), " ");
            // A later text is drawn over an earlier one, as on paper.
            std::copy(t.chars.begin(), t.chars.end(), row.begin() + static_cast<std::ptrdiff_t>(at));
        }
        while (!row.empty() && row.back() == " ")
            row.pop_back();
        for (const std::string& c : row)
            page += c;
        page += '\n';
        i = end;
    }
    return page;
}

std::string PrintedTexts(const CDC& printer) {
    std::string lines;
    // The text is written as drawn, so a line feed inside it also breaks the line here.
    for (const DrawRecord& r : printer.GetRecords())
        if (r.kind == DrawRecord::Text && !r.text.IsEmpty())
            lines += r.text.str() + "\n";
    return lines;
}

} // namespace simuser
