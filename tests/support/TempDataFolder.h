#pragma once

#include <string>

/// A new, empty folder that is the data folder until this object ends and removes it.
class TempDataFolder {
public:
    TempDataFolder();
    ~TempDataFolder();
    TempDataFolder(const TempDataFolder&) = delete;
    TempDataFolder& operator=(const TempDataFolder&) = delete;

    const std::string& path() const { return path_; }

private:
    std::string path_;
};
