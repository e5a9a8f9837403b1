#pragma once
// Resources carried inside the program file: raw data, stored as it is. The
// table is generated at build time (the form record among others).
#include <cstddef>
#include <span>
#include <string_view>

namespace minaris {

struct Resource {
    std::string_view type;  // "RCDATA" for raw data
    std::string_view name;
    int language;  // 1041: Japanese
    const unsigned char* data;
    std::size_t size;
};

// Defined by the generated resource table linked into each program.
std::span<const Resource> programResources();

// Names compared without regard to (ASCII) case; nullptr when there is none.
// The program's own table is searched first, then any added ones.
const Resource* findResource(std::string_view type, std::string_view name);

// Resources beside the program's own, for as long as the object lives: tests
// give a description the menus and bitmaps it names.
class AddedResources {
public:
    explicit AddedResources(std::span<const Resource> resources);
    ~AddedResources();
    AddedResources(const AddedResources&) = delete;
    AddedResources& operator=(const AddedResources&) = delete;

private:
    std::span<const Resource> resources_;
};

}  // namespace minaris
