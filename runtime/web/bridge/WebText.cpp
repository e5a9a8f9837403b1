// The page's translations, from runtime/web/text/, as the platform gives
// them to the core.
#include "runtime/web/WebPlatform.h"
#include "runtime/web/text/WebTranslations.h"

namespace minaris {

Translations& webTranslations() { return web::webTranslations(); }

}  // namespace minaris
