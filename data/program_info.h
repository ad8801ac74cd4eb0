// The program's contact addresses, shown on its pages and opened from its About box.
#pragma once

inline constexpr const char* kContactMailAddress = "mailto:contact@quillmont.example.org";
inline constexpr const char* kHomePageAddress = "https://quillmont.example.org/";
