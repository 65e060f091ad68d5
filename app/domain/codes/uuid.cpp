#include "domain/codes/uuid.h"

#include <uuid/uuid.h>

Uuid Uuid::generate() {
    uuid_t binary;
    uuid_generate_time(binary);
    char text[37];
    uuid_unparse_lower(binary, text);
    return Uuid(QString::fromLatin1(text));
}
