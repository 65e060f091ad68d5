/*
 * Tests the binary value and record format by writing with BinaryWriter and reading with
 * BinaryReader through the adapter registry that BoxProvider gives. Records are also built by
 * hand, as a type byte, a count byte and then numbered field pairs. This lets the tests leave
 * fields out, repeat them, add unknown ones or cut the bytes short. They check which missing
 * fields read as absent and which fail, how decimal colours are bounded, and that damaged or very
 * deeply nested bytes fail with a BoxReadException and a clear message.
 */
#include "infrastructure/storage/binary_reader.h"
#include "infrastructure/storage/binary_writer.h"
#include "infrastructure/storage/box_code_object.h"
#include "infrastructure/storage/box_product.h"
#include "infrastructure/storage/box_provider.h"
#include "infrastructure/storage/box_read_exception.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

namespace {

// Each helper makes a new writer or reader on the shared registry, so no state carries over from
// one encode or decode to the next.
class BinaryCodecTest : public testing::Test {
protected:
    template <class Record>
    QByteArray encode(const Record& record) const {
        BinaryWriter writer(*registry);
        writer.writeRecord(record);
        return writer.bytes();
    }
    template <class Record>
    Record decode(const QByteArray& bytes) const {
        BinaryReader reader(bytes, *registry);
        return reader.readRecord<Record>();
    }
    // Writes a bare value rather than a record and reads it back; value() unwraps the optional
    // that read returns.
    Value roundTrip(const Value& value) const {
        BinaryWriter writer(*registry);
        writer.write(value);
        BinaryReader reader(writer.bytes(), *registry);
        return reader.read().value();
    }

    // A stored code record written by hand: the type id, the count byte, then the fields numbered
    // from 0 up to `pairs`, the nested style written by `writeStyle`.
    QByteArray handWrittenCode(
        quint8 count, int pairs, const std::function<void(BinaryWriter&)>& writeStyle = [](BinaryWriter& writer) {
            writer.writeRecord(BoxCodeObjectStyle{});
        }) const {
        const Value values[] = {QStringLiteral("id-1"),
                                QStringLiteral("url"),
                                Value(),
                                QStringLiteral("https://example.com"),
                                ValueMap{{QStringLiteral("url"), QStringLiteral("x")}},
                                Value(),
                                DateTime::utc(2025, 1, 2),
                                DateTime::utc(2025, 1, 3),
                                QStringLiteral("aztec"),
                                true};
        BinaryWriter writer(*registry);
        // This byte is the type id of a code record, and handWrittenProduct below writes its own
        // id for a product; the reader picks the record's adapter from this byte.
        writer.writeByte(25);
        writer.writeByte(count);
        for (quint8 number = 0; number < pairs; ++number) {
            writer.writeByte(number);
            // Field 5 holds the nested style record, so it is written by writeStyle instead of
            // from the values table, where Value() only keeps its place.
            if (number == 5)
                writeStyle(writer);
            else
                writer.write(values[number]);
        }
        return writer.bytes();
    }
    // A stored product written by hand with the fields of the given numbers.
    QByteArray handWrittenProduct(std::initializer_list<quint8> numbers) const {
        BinaryWriter writer(*registry);
        writer.writeByte(26);
        writer.writeByte(static_cast<quint8>(numbers.size()));
        for (const quint8 number : numbers) {
            // Field 8 of a product holds a map and fields 9 and up hold dates; every other field
            // gets a short text naming its number, so "text 2" is field 2.
            if (number == 8)
                writer.writeField(number, ValueMap{});
            else if (number >= 9)
                writer.writeField(number, DateTime::local(2025));
            else
                writer.writeField(number, QStringLiteral("text %1").arg(number));
        }
        return writer.bytes();
    }

    // The same registry that the store uses, so these bytes have the layout of stored records.
    std::shared_ptr<BoxAdapterRegistry> registry = BoxProvider::adapters();
};

TEST_F(BinaryCodecTest, EveryKindOfValueReadsBackAsItWasWritten) {
    const std::vector<Value> values{
        Value(),
        true,
        false,
        qint64(0),
        qint64(-5),
        std::numeric_limits<qint64>::max(),
        2.5,
        3.0,
        QString(),
        QStringLiteral("Grüße, Привет, 你好, 😀"),
        DateTime::local(2025, 3, 4, 5, 6, 7, 8),
        DateTime::utc(1969, 12, 31, 23, 59, 59, 999),
        QStringList{QStringLiteral("a"), QStringLiteral("b")},
        ValueList{},
        ValueMap{},
        ValueMap{{QStringLiteral("kept"), Value()}, {QStringLiteral("nested"), ValueList{qint64(1), 1.0, ValueMap{}}}}};
    for (const Value& value : values) {
        const Value back = roundTrip(value);
        // Comparing kinds too catches a value read back with the same value but a different kind,
        // for example 3.0 read as the integer 3.
        EXPECT_EQ(back, value) << value.describe().toStdString();
        EXPECT_EQ(back.kind(), value.kind()) << value.describe().toStdString();
    }
}

TEST_F(BinaryCodecTest, StoredRecordsReadBackWithTheirNestedStyle) {
    const BoxCodeObject code{QStringLiteral("id-1"),
                             QStringLiteral("wifi"),
                             QStringLiteral("home"),
                             QStringLiteral("WIFI:S:x;;"),
                             ValueMap{{QStringLiteral("ssid"), QStringLiteral("x")}, {QStringLiteral("hidden"), false}},
                             {0x80FF0000, 0xFF00FF00, QStringLiteral("first"), std::nullopt},
                             DateTime::local(2025, 1, 2, 3),
                             DateTime::utc(2025, 1, 3, 4),
                             QStringLiteral("qr"),
                             true};
    // The style is compared through toCodeObjectStyle because the stored style record is checked
    // only by what it turns into.
    const BoxCodeObject back = decode<BoxCodeObject>(encode(code));
    EXPECT_EQ(back.id, code.id);
    EXPECT_EQ(back.type, code.type);
    EXPECT_EQ(back.customTitle, code.customTitle);
    EXPECT_EQ(back.message, code.message);
    EXPECT_EQ(back.fields, code.fields);
    EXPECT_EQ(back.style.toCodeObjectStyle(), code.style.toCodeObjectStyle());
    EXPECT_EQ(back.creationDate, code.creationDate);
    EXPECT_EQ(back.lastUpdateDate, code.lastUpdateDate);
    EXPECT_EQ(back.encodingType, code.encodingType);
    EXPECT_TRUE(back.isFavorite);
}

TEST_F(BinaryCodecTest, MissingOptionalFieldsReadAsAbsentAndMissingRequiredOnesFail) {
    // A count and pair total of 8 write fields 0 to 7, so the last two, encoding type and
    // favourite flag, are missing and read as absent or false.
    const BoxCodeObject withoutLastTwo = decode<BoxCodeObject>(handWrittenCode(8, 8, [](BinaryWriter& writer) {
        // Colours that the store gives back as decimal numbers.
        writer.writeByte(75);
        writer.writeByte(2);
        writer.writeField(0, 4278190080.0);
        writer.writeField(1, 4294967295.0);
    }));
    EXPECT_FALSE(withoutLastTwo.isFavorite);
    EXPECT_FALSE(withoutLastTwo.encodingType);
    // 4278190080.0 is 0xFF000000 and 4294967295.0 is 0xFFFFFFFF, so the decimal colours land on
    // the same whole numbers.
    EXPECT_EQ(withoutLastTwo.style.foreground, 0xFF000000);
    EXPECT_EQ(withoutLastTwo.style.background, 0xFFFFFFFF);

    // Seven pairs also leave out field 7, the last update date, and that field is required, so
    // reading fails.
    EXPECT_THROW(decode<BoxCodeObject>(handWrittenCode(7, 7)), BoxReadException);

    // Product fields 0, 1, 2, 8, 9 and 10 leave out only field 3, which reads as an absent product
    // name.
    const BoxProduct withoutName = decode<BoxProduct>(handWrittenProduct({0, 1, 2, 8, 9, 10}));
    EXPECT_FALSE(withoutName.productName);
    EXPECT_EQ(withoutName.code, QStringLiteral("text 2"));
    // Replacing field 8, the map, with field 3 shows that field 8 is required.
    EXPECT_THROW(decode<BoxProduct>(handWrittenProduct({0, 1, 2, 3, 9, 10})), BoxReadException);
}

// Stored decimal colours of any size are held within the whole numbers; one that is no number at
// all is a damaged record.
TEST_F(BinaryCodecTest, StoredDecimalColoursOfAnySizeAreReadWithinRange) {
    const auto withColour = [this](double colour) {
        return handWrittenCode(10, 10, [colour](BinaryWriter& writer) {
            writer.writeByte(75);
            writer.writeByte(2);
            writer.writeField(0, colour);
            writer.writeField(1, 4294967295.0);
        });
    };
    constexpr double infinity = std::numeric_limits<double>::infinity();
    // Values past the top of quint32, infinity among them, are held at 0xFFFFFFFF and negative
    // ones at 0; a fraction is dropped, so 4278190080.9 reads as 0xFF000000.
    const struct {
        double stored;
        quint32 read;
    } cases[] = {{1e308, 0xFFFFFFFF}, {infinity, 0xFFFFFFFF}, {0x1p63, 0xFFFFFFFF},
                 {-1e308, 0}, {-infinity, 0}, {-0x1p63, 0}, {4278190080.9, 0xFF000000}};
    for (const auto& c : cases)
        EXPECT_EQ(decode<BoxCodeObject>(withColour(c.stored)).style.foreground, c.read) << c.stored;
    // NaN cannot be placed in the range at all, so the record is treated as damaged rather than
    // given some colour.
    EXPECT_THROW(decode<BoxCodeObject>(withColour(std::nan(""))), BoxReadException);
}

TEST_F(BinaryCodecTest, ALaterPairReplacesAnEarlierOneAndUnknownNumbersAreIgnored) {
    BinaryWriter extra(*registry);
    extra.writeField(3, QStringLiteral("replaced"));
    extra.writeField(200, QStringLiteral("unknown"));
    // A count of 12 covers the ten pairs and the two added ones: field 3 then appears twice and
    // the second value wins, and field 200 is skipped without upsetting the fields read before it.
    const BoxCodeObject code = decode<BoxCodeObject>(handWrittenCode(12, 10) + extra.bytes());
    EXPECT_EQ(code.message, QStringLiteral("replaced"));
    EXPECT_EQ(code.encodingType, QStringLiteral("aztec"));
}

TEST_F(BinaryCodecTest, DamagedBytesFailWithAClearErrorAndNeverCrash) {
    const QByteArray whole = handWrittenCode(10, 10);
    // Every shorter prefix, the empty one included, has to fail with the reader's exception rather
    // than read past the end.
    for (qsizetype length = 0; length < whole.size(); ++length)
        EXPECT_THROW(decode<BoxCodeObject>(whole.left(length)), BoxReadException) << length;

    try {
        // Ten fields are promised and only nine follow, so the reader meets the end of the bytes
        // while it looks for the tenth.
        decode<BoxCodeObject>(handWrittenCode(10, 9));
        FAIL() << "a count of ten with nine pairs was read";
    } catch (const BoxReadException& error) {
        EXPECT_EQ(error.message(), QStringLiteral("Not enough bytes available."));
    }

    QByteArray unknownType = whole;
    // Replaces the type byte with one that no adapter is registered for.
    unknownType[0] = char(99);
    EXPECT_THROW(decode<BoxCodeObject>(unknownType), BoxReadException);

    // Lists, maps and records nested deeper than any stored record: each kind, and the kinds mixed.
    const QList<std::pair<const char*, QByteArray>> levels{
        {"lists", QByteArray("\x06\x01\x00\x00\x00", 5)},
        {"maps", QByteArray("\x07\x01\x00\x00\x00\x04\x01\x00\x00\x00k", 11)},
        {"records", QByteArray("\x19\x01\x05", 3)},
    };
    // Each level is repeated twenty thousand times, and the mixed case stacks forty record levels
    // on forty list levels. That mixed case shows the limit counts every kind of nesting together.
    QList<std::pair<const char*, QByteArray>> nestings;
    for (const auto& [kind, level] : levels)
        nestings.append({kind, level.repeated(20000)});
    nestings.append({"records holding lists", levels[2].second.repeated(40) + levels[0].second.repeated(40)});
    for (const auto& [kind, deep] : nestings) {
        BinaryReader reader(deep, *registry);
        try {
            // Reading must end with the depth error message and not with some other failure or a
            // value.
            reader.read();
            ADD_FAILURE() << "twenty thousand nested " << kind << " were read";
        } catch (const BoxReadException& error) {
            EXPECT_EQ(error.message(), QStringLiteral("Values are nested too deeply.")) << kind;
        }
    }
}

}  // namespace
