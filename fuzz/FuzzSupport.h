// Helpers shared by the fuzz targets: arrays that end at an inaccessible
// page, a scratch file per process, and a reader of fuzzer bytes.
#pragma once

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>

namespace zentrik::fuzz {

// `count` elements of T that end where an inaccessible page begins, so that
// any access after the last element faults at once.
template <class T>
class GuardedArray {
public:
    explicit GuardedArray(std::size_t count) {
        const std::size_t page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
        const std::size_t bytes = count * sizeof(T);
        const std::size_t dataPages = (bytes + page - 1) / page;
        mapped_ = (dataPages + 1) * page;
        void* base = mmap(nullptr, mapped_, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (base == MAP_FAILED) std::abort();
        base_ = static_cast<unsigned char*>(base);
        if (mprotect(base_ + dataPages * page, page, PROT_NONE) != 0) std::abort();
        data_ = reinterpret_cast<T*>(base_ + dataPages * page - bytes);
    }
    ~GuardedArray() { munmap(base_, mapped_); }
    GuardedArray(const GuardedArray&) = delete;
    GuardedArray& operator=(const GuardedArray&) = delete;
    T* data() { return data_; }

private:
    std::size_t mapped_ = 0;
    unsigned char* base_ = nullptr;
    T* data_ = nullptr;
};

// A file of this process's own in the temporary directory, rewritten for
// each input.
inline const std::string& ScratchPath(const char* name) {
    static const std::string path = [name] {
        const char* tmp = std::getenv("TMPDIR");
        return std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") + "/zentrik-fuzz-" +
               std::to_string(static_cast<long>(getpid())) + "-" + name;
    }();
    return path;
}

inline bool WriteFile(const std::string& path, const std::uint8_t* data, std::size_t size) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) return false;
    const bool ok = std::fwrite(data, 1, size, file) == size;
    return std::fclose(file) == 0 && ok;
}

// Takes values from the front of the fuzzer's bytes; zeros once they run out.
class Bytes {
public:
    Bytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    template <class T>
    T Take() {
        T value{};
        const std::size_t n = size_ < sizeof(T) ? size_ : sizeof(T);
        std::memcpy(&value, data_, n);
        data_ += n;
        size_ -= n;
        return value;
    }
    std::size_t Left() const { return size_; }
    const std::uint8_t* Rest() const { return data_; }

private:
    const std::uint8_t* data_;
    std::size_t size_;
};

}  // namespace zentrik::fuzz
