// The ratings and record lists of the records and play-by-mail sites: their pages, and the
// links to them on a site's index page.
#pragma once

#include <string_view>

class FileRun;

enum class ListSite { Records, PlayByMail };

// The four lists of links on the index page: player ratings, batting, bowling and fielding
// records.
void WriteSiteListLinks(ListSite site);

// A page for every list of the site, each ending with the Back link given.
void WriteSiteListPages(ListSite site, FileRun& run, std::string_view backLink);
