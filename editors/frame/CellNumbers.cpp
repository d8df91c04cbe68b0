#include "CellNumbers.h"

#include <Numbers.h>

namespace editorframe::cellnumbers {

QString threeDecimals(double value)
{
    return text::toLocaleSeparator(text::formatPicture(value, u"0.000"));
}

QString allDecimals(double value)
{
    return text::toLocaleSeparator(text::plainNumberText(value));
}

} // namespace editorframe::cellnumbers
