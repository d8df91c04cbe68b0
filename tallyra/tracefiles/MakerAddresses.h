#pragma once

// The maker's web addresses that the program opens in the user's browser.
namespace maker {

inline constexpr char ServiceSupportPage[] = "https://www.velmora.example/support/service-network";
inline constexpr char HomePage[] = "https://www.velmora.example/";

// Where the latest version of the program can be downloaded.
inline constexpr char DownloadPage[] = "https://www.velmora.example/support/software-update";

} // namespace maker
