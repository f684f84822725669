#include "host/tables/text_style.h"

namespace zynhost {

void TextStyle::fields(Archive& archive) {
  Record::fields(archive);
  archive(westernFont_, chineseFont_, westernWidth_, chineseWidth_, horizontalInterval_, verticalInterval_, height_,
          oblique_);
}

}  // namespace zynhost
