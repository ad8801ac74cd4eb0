// What the headless printer received, found by where it stands on its page.
#include "tests/reports/printed_texts.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "tests/support/headless.h"

// Helps tests compare what the headless printer recorded with what they expect. Printed builds an
// expected text, other functions pick texts out of a page by position or wording, and the rest
// fetch the recorded documents. Pointers and references handed out lead into the page passed in or
// into the record itself, so they must not be used after printedDocuments is cleared.
platform::PrintedText Printed(int x, int y, std::string text, const platform::Font& font,
                              platform::TextAlignment alignment) {
    return {{x, y}, std::move(text), font, alignment, platform::VerticalReference::Top};
}

PrintedPage PrintedRow(const PrintedPage& page, int y) {
    PrintedPage row;
    for (const platform::PrintedText& text : page) {
        // A text placed by its bottom edge may share this y without standing in the row, so it is
        // left out.
        if (text.at.y == y && text.reference == platform::VerticalReference::Top) {
            row.push_back(text);
        }
    }
    return row;
}

const platform::PrintedText* FindPrinted(const PrintedPage& page, std::string_view text) {
    for (const platform::PrintedText& printed : page) {
        if (printed.text == text) {
            return &printed;
        }
    }
    return nullptr;
}

PrintedPage TextsOverTheFooter(const PrintedPage& page, int pageHeight) {
    // Without a footer the limit stays at the foot of the page. A footer at 6500 in a font of 125
    // moves it up to 6375; a text 100 high at 6275 then just fits, and one at 6276 is reported.
    int footerTop = pageHeight;
    for (const platform::PrintedText& text : page) {
        if (text.reference == platform::VerticalReference::Bottom) {
            footerTop = std::min(footerTop, text.at.y - text.font.pixelHeight);
        }
    }
    PrintedPage over;
    for (const platform::PrintedText& text : page) {
        if (text.reference == platform::VerticalReference::Top &&
            text.at.y + text.font.pixelHeight > footerTop) {
            over.push_back(text);
        }
    }
    return over;
}

const std::vector<platform::PrintedDocument>& PrintedDocuments() {
    return Headless().printedDocuments;
}

const PrintedPage& OnlyPrintedPage(std::string_view documentName) {
    // Static, so that the reference returned stays valid after the call.
    static const PrintedPage kNothing;
    const auto& documents = PrintedDocuments();
    EXPECT_EQ(documents.size(), 1u);
    // EXPECT_EQ does not stop the function, so empty vectors must be caught before back() and
    // front() are used.
    if (documents.empty() || documents.back().pages.empty()) {
        ADD_FAILURE() << "nothing was printed";
        return kNothing;
    }
    const platform::PrintedDocument& document = documents.back();
    EXPECT_EQ(document.name, documentName);
    EXPECT_TRUE(document.ended);
    EXPECT_EQ(document.pages.size(), 1u);
    return document.pages.front();
}

namespace platform {

// GoogleTest finds this by argument-dependent lookup, which is why it stands in the namespace of
// PrintedText, and uses it to describe texts in failed comparisons.
void PrintTo(const PrintedText& text, std::ostream* out) {
    const char* alignment = text.alignment == TextAlignment::Left    ? "left"
                            : text.alignment == TextAlignment::Right ? "right"
                                                                     : "centre";
    *out << alignment << " (" << text.at.x << ", " << text.at.y << ")"
         << (text.reference == VerticalReference::Bottom ? " bottom" : "") << " font "
         << text.font.pixelHeight << "/" << text.font.weight << "/" << text.font.characterWidth
         << " \"" << text.text << "\"";
}

} // namespace platform
