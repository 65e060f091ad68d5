/*
 * Opens a Box. When its file is reported damaged, the database and its journal files are moved
 * aside and a fresh, empty box is opened in the same place. The result then carries a message
 * saying where the old file went.
 */
#include "infrastructure/storage/opened_box.h"

#include "core/storage/aside_file_name.h"
#include "infrastructure/storage/damaged_box_exception.h"
#include "infrastructure/storage/private_files.h"

namespace {

// Its journal files follow the database under the same name.
QString moveAside(const QString& file) {
    const QString aside = asideFileName(file, QStringLiteral("damaged"));
    PrivateFiles::move(file, aside);
    // Each journal is moved under the aside name with the same suffix, so the set stays together
    // and the new database does not find a leftover journal beside it.
    for (const QString& journal : {QStringLiteral("-wal"), QStringLiteral("-shm"), QStringLiteral("-journal")}) {
        if (PrivateFiles::exists(file + journal))
            PrivateFiles::move(file + journal, aside + journal);
    }
    return aside;
}

}  // namespace

OpenedBox OpenedBox::open(const QString& directory, const QString& name,
                          std::shared_ptr<const BoxAdapterRegistry> registry) {
    try {
        return {std::make_shared<Box>(directory, name, registry), std::nullopt};
    } catch (const DamagedBoxException& damage) {
        // This path must match the file the Box opens: the directory, then the name, then
        // ".sqlite". If the second Box also fails, that failure is not caught and propagates.
        const QString aside = moveAside(directory + QLatin1Char('/') + name + QStringLiteral(".sqlite"));
        // The registry is moved only here, because the first attempt needed its own copy.
        auto box = std::make_shared<Box>(directory, name, std::move(registry));
        return {std::move(box),
                QStringLiteral("The box %1 could not be read and starts empty; its file is kept as %2. %3")
                    .arg(name, aside, damage.message())};
    }
}
