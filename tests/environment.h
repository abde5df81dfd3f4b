#pragma once

#include <cstdlib>
#include <string>

// The environment of the test process, which the code under test and the programs it starts see.

// The variable that names the temporary folder: TMPDIR on Linux, TMP on Windows.
#ifdef _WIN32
inline constexpr const char* TemporaryFolderVariable = "TMP";
#else
inline constexpr const char* TemporaryFolderVariable = "TMPDIR";
#endif

// The variable that names the user's home: HOME on Linux, USERPROFILE on Windows.
#ifdef _WIN32
inline constexpr const char* HomeVariable = "USERPROFILE";
#else
inline constexpr const char* HomeVariable = "HOME";
#endif

inline void SetVariable(const char* name, const std::string& value) {
#ifdef _WIN32
    _putenv_s(name, value.c_str());
#else
    ::setenv(name, value.c_str(), 1);
#endif
}

inline void RemoveVariable(const char* name) {
#ifdef _WIN32
    _putenv_s(name, "");
#else
    ::unsetenv(name);
#endif
}
