#pragma once
// The contexts of the catalogues' messages that the runtime names itself,
// besides those written with each marked text.

namespace minaris {

// The contexts in which a text that a control holds is looked up, in order:
// the main form's captions, spoken names and label texts, then the game's.
inline constexpr const char* mainFormContext = "MainForm";
inline constexpr const char* translationContext = "Minaris";
// The contexts of texts that the runtime is handed by others: the form
// record's failure messages and the programs' usage texts (--help).
inline constexpr const char* formRecordContext = "FormRecord";
inline constexpr const char* usageContext = "CommandLine";

}  // namespace minaris
