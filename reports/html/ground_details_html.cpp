// How Tests have gone at one ground, in an HTML page.
#include "reports/html/ground_details_html.h"

#include "data/text_field.h"
#include "reports/html/html_page.h"
#include "reports/text/ground_details_text.h"

void WriteGroundDetailsHtml(std::uint16_t index) {
    const GroundStructure* ground = ReportedGround(index);
    if (ground == nullptr) {
        return;
    }
    WriteHtmlH3(TextOfField(ground->name));
    if (std::int16_t(ground->results.played) <= 0) {
        return;
    }
    BeginHtmlPre();
    WriteGroundResultLines(*ground, 0, 23, 36);
    EndHtmlPre();
}
