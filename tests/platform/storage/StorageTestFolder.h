/*
 * Gives each storage test a folder of its own and reads and writes whole files as raw bytes. The
 * process id and a counter keep the names of parallel runs and successive tests apart.
 */
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

// A fresh folder for one test, removed afterwards.
class StorageTestFolder {
public:
    StorageTestFolder() {
        static int counter = 0;
        path_ = std::filesystem::temp_directory_path() /
                ("tf-storage-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        // Clears leftovers of an earlier process that had the same id.
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~StorageTestFolder() {
        std::error_code ec;
        // Uses the overload with an error code, because an exception leaving a destructor would
        // end the program.
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

    static void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out << bytes;
    }
    static std::string ReadBytes(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

private:
    std::filesystem::path path_;
};
