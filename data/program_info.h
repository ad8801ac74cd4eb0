// The program's name, version and addresses as its pages, boxes and files show them.
#pragma once

inline constexpr const char* kProductName = "Quillmont";
inline constexpr const char* kProductVersion = "v2.01";
inline constexpr const char* kHomePageAddress = "https://zovurid.example.org/";
inline constexpr const char* kContactMailAddress = "mailto:zovurid@example.org";
