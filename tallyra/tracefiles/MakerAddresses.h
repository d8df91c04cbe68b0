#pragma once

// The maker's web addresses that the program opens in the user's browser.
namespace maker {

// Where the latest version of the program can be downloaded.
inline constexpr char DownloadPage[] = "https://www.velmora.example/support/software-update";

} // namespace maker
