#pragma once
// The starting corpus and dictionary of the menu resources' fuzzer, written by
// minaris-fuzz-seeds --menu-seeds. Every input is made with the resources'
// writers and joined as MenuInput.h lays it out:
//   fuzz-menu               the menu bar that FuzzResources adds for the form
//                           reader's fuzzer, with its keys and bindings;
//   menu-only, no-menu      one resource without the others, the others alone;
//   submenus-N              a chain of N submenus, at and over the deepest;
//   keys-*                  key sequences of many sorts, Japanese text among them;
//   binding-name-N          a handler name at and over its length limit;
//   cut-*                   each resource cut off inside an entry.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace minaris::fuzz {

std::map<std::string, std::vector<std::uint8_t>> makeMenuSeeds();
std::string makeMenuDictionary();

}  // namespace minaris::fuzz
