#include <QApplication>
#include <QTest>
#include <cstring>
#include <optional>

#include "TestMain.h"
#include "platform/CallByAddress.h"
#include "platform/VirtualMemory.h"
#include "shell/Globals.h"
#include "shell/MainWindow.h"
#include "shell/MemoryModule.h"
#include "shell/Skins.h"

namespace {
// Little-endian fields of an image held as bytes.
quint64 get(const QByteArray& b, qsizetype at, int size) {
    // Starting from zero leaves the upper bytes clear when fewer than 8 are copied: the bytes 4D
    // 5A read with size 2 give 0x5A4D. The size must be at most 8 and the range must lie inside
    // the array, as neither is checked here.
    quint64 v = 0;
    std::memcpy(&v, b.constData() + at, size);
    return v;
}
// Writes the low bytes of the value. The non-const data() first detaches an array that shares its
// bytes, so patching a copy leaves the image it was copied from unchanged.
void put(QByteArray& b, qsizetype at, quint64 v, int size) { std::memcpy(b.data() + at, &v, size); }
quint32 u32(const QByteArray& b, qsizetype at) { return quint32(get(b, at, 4)); }

// Where the headers of a PE image lie.
struct Layout {
    // Each offset builds on the one before, so the members must stay declared in this order, which
    // is the order they are initialised in. The optional header follows a 4-byte signature and a
    // 20-byte file header, and the section table follows the optional header, whose size is stored
    // at nt + 20. For pe32Image() this gives 0x40, 0x58 and 0x58 + 224 = 0x138.
    qsizetype nt, optional, sections;
    int sectionCount;
    explicit Layout(const QByteArray& b)
        : nt(u32(b, 0x3C)),
          optional(nt + 24),
          sections(optional + get(b, nt + 20, 2)),
          sectionCount(int(get(b, nt + 6, 2))) {}
    qsizetype section(int i) const { return sections + 40 * i; }
    qsizetype directory(const QByteArray& b, int i) const {
        // The directories start at 112 in a PE32+ optional header (magic 0x20B) and at 96 in a
        // PE32 one, with 8 bytes for each: an address, then a size. Directory 5 of a PE32+ image
        // is thus at optional + 152.
        return optional + (get(b, optional, 2) == 0x20B ? 112 : 96) + 8 * i;
    }
    int sectionNamed(const QByteArray& b, const char* name) const {
        // A section name fills up to 8 bytes and has no terminating null when it uses all of them,
        // hence the limit on the comparison.
        for (int i = 0; i < sectionCount; ++i)
            if (std::strncmp(b.constData() + section(i), name, 8) == 0) return i;
        return -1;
    }
    // The offset in the file of a relative virtual address inside a section's raw data.
    qsizetype fileOffset(const QByteArray& b, quint32 rva) const {
        for (int i = 0; i < sectionCount; ++i) {
            // In pe32Image() the section has address 0x1000, raw size 0x400 and raw pointer 0x200,
            // so 0x1140 gives 0x200 + 0x140 = 0x340. Addresses in the headers or in a zero-filled
            // part have no bytes in a section of the file and end in -1.
            const quint32 va = u32(b, section(i) + 12), raw = u32(b, section(i) + 16);
            if (rva >= va && rva < va + raw) return u32(b, section(i) + 20) + (rva - va);
        }
        return -1;
    }
};

QByteArray kit() {
    // Building the result from pointer and size copies the bytes, so the array owns its memory and
    // does not depend on the storage behind skinKitImage().
    const QByteArray image = skinKitImage();
    return QByteArray(image.constData(), image.size());
}

// Leaves out the four-byte header ".SHE"; the rest is the style sheet text that the kit is
// expected to pass on unchanged.
QByteArray skinStyle(Skin skin) { return skinData(skin).mid(4); }

// A PE32 program image (no DLL bit, so no code of it runs) with a HIGHLOW relocation, a
// skipped entry, two imports and exports named "012" and "Alfa" at ordinals 6 and 5.
constexpr quint32 pe32Base = 0x10000000;
// The offset in the file of an address inside its section.
qsizetype pe32Offset(quint32 rva) { return qsizetype(rva - 0x1000 + 0x200); }
QByteArray pe32Image() {
    QByteArray b(0x200 + 0x400, '\0');
    put(b, 0, 0x5A4D, 2);
    put(b, 0x3C, 0x40, 4);
    put(b, 0x40, 0x00004550, 4);
    put(b, 0x44, 0x14C, 2);   // i386
    put(b, 0x46, 1, 2);       // one section
    put(b, 0x54, 224, 2);     // optional header size
    put(b, 0x56, 0x0002, 2);  // executable image
    const qsizetype o = 0x58;
    put(b, o, 0x10B, 2);
    put(b, o + 16, 0x1000, 4);  // entry point
    put(b, o + 28, pe32Base, 4);
    put(b, o + 32, 0x1000, 4);  // section alignment
    put(b, o + 36, 0x200, 4);
    put(b, o + 56, 0x2000, 4);  // size of image
    put(b, o + 60, 0x200, 4);
    put(b, o + 92, 16, 4);
    put(b, o + 96 + 0, 0x1300, 4), put(b, o + 100, 0x60, 4);     // exports
    put(b, o + 96 + 8, 0x1100, 4), put(b, o + 108, 40, 4);       // imports
    put(b, o + 96 + 40, 0x1200, 4), put(b, o + 96 + 44, 12, 4);  // relocations
    const qsizetype s = 0x40 + 248;
    std::memcpy(b.data() + s, ".data", 5);
    put(b, s + 8, 0x1000, 4);   // virtual size
    put(b, s + 12, 0x1000, 4);  // virtual address
    put(b, s + 16, 0x400, 4);   // raw size
    put(b, s + 20, 0x200, 4);   // raw pointer

    const auto at = pe32Offset;
    put(b, at(0x1000), pe32Base + 0x10, 4);  // relocated
    put(b, at(0x1004), 0x12345678, 4);       // only named by an entry of type 0
    put(b, at(0x1100 + 12), 0x1180, 4);      // library name
    put(b, at(0x1100 + 16), 0x1140, 4);      // import address table
    put(b, at(0x1140), 0x1160, 4);           // by name
    put(b, at(0x1144), 0x80000007, 4);       // by ordinal 7
    std::memcpy(b.data() + at(0x1162), "Tint", 5);
    std::memcpy(b.data() + at(0x1180), "host.dll", 9);
    put(b, at(0x1200), 0x1000, 4);
    put(b, at(0x1204), 12, 4);
    put(b, at(0x1208), 0x3000 | 0x000, 2);
    put(b, at(0x120A), 0x0000 | 0x004, 2);
    const qsizetype e = at(0x1300);
    put(b, e + 16, 5, 4);  // ordinal base
    put(b, e + 20, 2, 4);  // functions
    put(b, e + 24, 2, 4);  // names
    put(b, e + 28, 0x1340, 4);
    put(b, e + 32, 0x1350, 4);
    put(b, e + 36, 0x1360, 4);
    put(b, at(0x1340), 0x1000, 4);
    put(b, at(0x1344), 0x1004, 4);
    put(b, at(0x1350), 0x1370, 4);
    put(b, at(0x1354), 0x1374, 4);
    put(b, at(0x1360), 1, 2);
    put(b, at(0x1362), 0, 2);
    std::memcpy(b.data() + at(0x1370), "012\0Alfa", 9);
    return b;
}

// A PE32+ program image with a DIR64 relocation of the word at 0x1100, its block at 0x1180.
constexpr quint64 pe64Base = 0x7F3000000000;
QByteArray pe64Image() {
    QByteArray b(0x200 + 0x200, '\0');
    put(b, 0, 0x5A4D, 2);
    put(b, 0x3C, 0x40, 4);
    put(b, 0x40, 0x00004550, 4);
    put(b, 0x44, 0x8664, 2);
    put(b, 0x46, 1, 2);
    put(b, 0x54, 240, 2);
    put(b, 0x56, 0x0002, 2);  // executable image
    const qsizetype o = 0x58;
    put(b, o, 0x20B, 2);
    put(b, o + 24, pe64Base, 8);
    put(b, o + 32, 0x1000, 4);
    put(b, o + 36, 0x200, 4);
    put(b, o + 56, 0x2000, 4);
    put(b, o + 60, 0x200, 4);
    put(b, o + 108, 16, 4);
    put(b, o + 112 + 40, 0x1180, 4), put(b, o + 112 + 44, 12, 4);  // relocations
    const qsizetype s = o + 240;
    std::memcpy(b.data() + s, ".text", 5);
    put(b, s + 8, 0x1000, 4);
    put(b, s + 12, 0x1000, 4);
    put(b, s + 16, 0x200, 4);
    put(b, s + 20, 0x200, 4);
    put(b, 0x300, pe64Base + 0x10, 8);
    put(b, 0x380, 0x1000, 4);
    put(b, 0x384, 12, 4);
    put(b, 0x388, 0xA000 | 0x100, 2);
    return b;
}

#if defined(__x86_64__) || defined(_M_X64)
// The PE32+ image as a DLL for this processor with two entry routines that each store the
// reason they are called with: the first at 0x1000 (the image's entry point) into
// `entryReason`, the other at 0x1020 into `otherReason`.
std::int32_t entryReason, otherReason;
QByteArray dll64Image() {
    QByteArray b = pe64Image();
    put(b, 0x56, 0x2002, 2);  // executable DLL
    put(b, 0x58 + 16, 0x1000, 4);
    auto routine = [&b](qsizetype at, std::int32_t* store) {
        // mov rax, store; mov [rax], edx; mov eax, 1; ret
        const QByteArray code =
            QByteArray::fromHex("48B8") + QByteArray(8, '\0') + QByteArray::fromHex("8910B801000000C3");
        std::memcpy(b.data() + at, code.constData(), code.size());
        put(b, at + 2, quint64(reinterpret_cast<std::uintptr_t>(store)), 8);
    };
    routine(0x200, &entryReason);
    routine(0x220, &otherReason);
    return b;
}
#endif

QStringList resolved;
// Resolver handed to Load(). It logs its calls in order, together with the value that was given to
// Load(), so a test can check all three arguments. An import by ordinal arrives as decimal text,
// so 0x80000007 in the image is asked for as "7".
std::uintptr_t VANTRELO_WINAPI recordImport(const char* library, const char* function, std::uintptr_t value) {
    resolved << QStringLiteral("%1 %2 %3").arg(library, function).arg(value);
    if (std::strcmp(function, "Tint") == 0) return 0x1234;
    if (std::strcmp(function, "7") == 0) return 0x5678;
    return 0;
}

std::uintptr_t VANTRELO_WINAPI supplyEveryImport(const char* library, const char* function, std::uintptr_t) {
    resolved << QStringLiteral("%1 %2").arg(library, function);
    return 0x4321;
}

// Holds an address so that an image cannot be placed there; nothing when it is taken already.
struct Occupied {
    std::uintptr_t at;
    explicit Occupied(quint64 address)
        : at(VirtualMemory::VirtualAlloc(std::uintptr_t(address), 0x10000,
                                         VirtualMemory::MemCommit | VirtualMemory::MemReserve,
                                         VirtualMemory::PageReadWrite)) {}
    ~Occupied() {
        // Releasing frees the whole reservation at once, which is why the size passed is 0.
        if (at) VirtualMemory::VirtualFree(at, 0, VirtualMemory::MemRelease);
    }
};

// The 32-bit word at `rva` of the mapped image.
quint32 mappedWord(const MemoryModule& m, quint32 rva) {
    quint32 v;
    std::memcpy(&v, reinterpret_cast<const void*>(m.Handle() + rva), 4);
    return v;
}

quint32 attachSkin(std::uintptr_t attach, Skin skin) {
    const QByteArray& data = skinData(skin);
    return quint32(CallByAddress<SkinAttachRoutine>(attach,
                                                    reinterpret_cast<const unsigned char*>(data.constData()),
                                                    int(data.size()), nullptr, 0, 0, 0, 0));
}
}  // namespace

// Lets Qt Test store a Skin in a data column. The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(Skin)

class MemoryModuleTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void refusesMalformedImages_data();
    void refusesMalformedImages();
    void loadsTheKitAndRunsItsEntryPoint();
    void findsKitExports_data();
    void findsKitExports();
    void relocatesWhenPreferredBaseTaken();
    void zeroFillsSectionsWithoutRawData();
    void entryPointZeroIsNeverCalled();
    void emptyModule();
    void mapsPe32Images();
    void findsExportsByNameAndOrdinal_data();
    void findsExportsByNameAndOrdinal();
    void exportNamesAreReadThroughTheirPointers_data();
    void exportNamesAreReadThroughTheirPointers();
    void refusesWritesIntoTheHeaders_data();
    void refusesWritesIntoTheHeaders();
    void appliesRelocationBlocksCutByTheFileBytes();
    void refusesImagesThatCannotWorkAsBuilt_data();
    void refusesImagesThatCannotWorkAsBuilt();
    void mapsTheHeadersAsLongAsTheySay_data();
    void mapsTheHeadersAsLongAsTheySay();
    void importTablesEndWithTheFileBytes_data();
    void importTablesEndWithTheFileBytes();
    void readsImportEntriesCutByTheFileBytes_data();
    void readsImportEntriesCutByTheFileBytes();
    void refusesOverlongImportNames_data();
    void refusesOverlongImportNames();
    void exportNamesEndWithTheFileBytes_data();
    void exportNamesEndWithTheFileBytes();
    void readsExportNamesCutByTheFileBytes_data();
    void readsExportNamesCutByTheFileBytes();
    void forwardersAreNotFound_data();
    void forwardersAreNotFound();
    void mapsEveryHeaderByteItChecked();
    void detachGoesToTheAttachedEntryPoint();
    void windowSkinReachesTheKit_data();
    void windowSkinReachesTheKit();
    void windowsApplyTheirSkinWhenCreated();
    void withoutKitNoCallIsMade();
};

void MemoryModuleTest::init() { qApp->setStyleSheet(QString()); }

void MemoryModuleTest::cleanup() {
    // Runs after tests that never created the globals and after one that has already released
    // them, so ReleaseGlobals() must cope with there being none.
    ReleaseGlobals();
    qApp->setStyleSheet(QString());
}

void MemoryModuleTest::refusesMalformedImages_data() {
    QTest::addColumn<QByteArray>("image");
    const QByteArray good = kit();
    const Layout l(good);
    auto changed = [&](auto change) {
        QByteArray b = good;
        change(b);
        return b;
    };
    const quint32 relocations = u32(good, l.directory(good, 5));
    const quint32 imports = u32(good, l.directory(good, 1));

    QTest::newRow("empty") << QByteArray();
    QTest::newRow("63 bytes") << good.left(63);
    QTest::newRow("no MZ") << changed([](QByteArray& b) { b[0] = 'N'; });
    QTest::newRow("NT headers beyond the bytes")
        << changed([](QByteArray& b) { put(b, 0x3C, 0xFFFFFFF0, 4); });
    QTest::newRow("too short for the NT headers") << good.left(l.nt + 263);
    QTest::newRow("too short for the section table") << good.left(l.section(l.sectionCount) - 1);
    QTest::newRow("no PE signature") << changed([&](QByteArray& b) { b[l.nt + 1] = 'X'; });
    QTest::newRow("unknown optional header") << changed([&](QByteArray& b) { put(b, l.optional, 0x107, 2); });
    QTest::newRow("not an executable image")
        << changed([&](QByteArray& b) { b[l.nt + 22] = char(b[l.nt + 22] & ~2); });
    QTest::newRow("section alignment 0") << changed([&](QByteArray& b) { put(b, l.optional + 32, 0, 4); });
    QTest::newRow("section alignment not a power of two")
        << changed([&](QByteArray& b) { put(b, l.optional + 32, 0x1800, 4); });
    QTest::newRow("image size far beyond its bytes")
        << changed([&](QByteArray& b) { put(b, l.optional + 56, 0x7FFFF000, 4); });
    QTest::newRow("section far beyond its bytes")
        << changed([&](QByteArray& b) { put(b, l.section(0) + 8, 0x7FFF0000, 4); });
    QTest::newRow("section data beyond the bytes")
        << changed([&](QByteArray& b) { put(b, l.section(0) + 20, quint32(b.size() - 16), 4); });
    QTest::newRow("code for another processor")
        << changed([&](QByteArray& b) { put(b, l.nt + 4, 0x14C, 2); });
    QTest::newRow("entry point outside the image")
        << changed([&](QByteArray& b) { put(b, l.optional + 16, 0x7FFFFF00, 4); });
    QTest::newRow("entry point refuses the attach") << changed([&](QByteArray& b) {
        std::memcpy(b.data() + l.fileOffset(b, u32(b, l.optional + 16)), "\x31\xC0\xC3", 3);  // return 0
    });
    QTest::newRow("relocation block longer than its directory")
        << changed([&](QByteArray& b) { put(b, l.fileOffset(b, relocations) + 4, 0x1000, 4); });
    QTest::newRow("relocation block shorter than its header")
        << changed([&](QByteArray& b) { put(b, l.fileOffset(b, relocations) + 4, 4, 4); });
    QTest::newRow("relocation outside the image")
        << changed([&](QByteArray& b) { put(b, l.fileOffset(b, relocations), 0x7FFFF000, 4); });
    QTest::newRow("relocation directory outside the image")
        << changed([&](QByteArray& b) { put(b, l.directory(b, 5), 0x7FFFFFF0, 4); });
    QTest::newRow("import directory outside the image")
        << changed([&](QByteArray& b) { put(b, l.directory(b, 1), 0x7FFFFFF0, 4); });
    QTest::newRow("library name outside the image")
        << changed([&](QByteArray& b) { put(b, l.fileOffset(b, imports) + 12, 0x7FFFFFF0, 4); });
    QTest::newRow("import address table outside the image")
        << changed([&](QByteArray& b) { put(b, l.fileOffset(b, imports) + 16, 0x7FFFFFF0, 4); });
    QTest::newRow("import nobody supplies") << changed([&](QByteArray& b) {
        const qsizetype at = b.indexOf("ApplySkinStyle");
        b[at] = 'X';
    });
}

void MemoryModuleTest::refusesMalformedImages() {
    QFETCH(QByteArray, image);
    MemoryModule m;
    // Loading a good kit first gives the failed load something to leave behind. Afterwards the
    // module has to be empty, not still holding the old image, and Free() on it has to succeed.
    QVERIFY(LoadSkinKit(m, kit()));
    QVERIFY(!LoadSkinKit(m, image));  // the loaded kit goes first
    QCOMPARE(m.Handle(), std::uintptr_t(0));
    QCOMPARE(m.FindExport("SkinH_AttachRes"), std::uintptr_t(0));
    QVERIFY(m.Free());
}

void MemoryModuleTest::loadsTheKitAndRunsItsEntryPoint() {
    const QByteArray image = kit();
    const Layout l(image);
    MemoryModule m;
    QVERIFY(LoadSkinKit(m, image));
    QVERIFY(m.Handle() != 0);
    QCOMPARE(m.EntryPoint(), m.Handle() + u32(image, l.optional + 16));
    // The export answers only after the process attach, and hands the style to the host.
    QCOMPARE(attachSkin(m.FindExport("SkinH_AttachRes"), Skin::Main), 1u);
    QCOMPARE(qApp->styleSheet().toUtf8(), skinStyle(Skin::Main));
    // The second call must replace the style of the first, which shows that one loaded kit can be
    // used repeatedly.
    QCOMPARE(attachSkin(m.FindExport("SkinH_AttachRes"), Skin::Fetcher), 1u);
    QCOMPARE(qApp->styleSheet().toUtf8(), skinStyle(Skin::Fetcher));
    QVERIFY(m.Free());
    QCOMPARE(m.Handle(), std::uintptr_t(0));
    QCOMPARE(m.FindExport("SkinH_AttachRes"), std::uintptr_t(0));
}

void MemoryModuleTest::findsKitExports_data() {
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<bool>("found");
    QTest::newRow("by name") << QByteArray("SkinH_AttachRes") << true;
    QTest::newRow("other letter case") << QByteArray("skinh_attachres") << false;
    QTest::newRow("prefix of the name") << QByteArray("SkinH_Attach") << false;
    // Text counts as an ordinal when it is the plain decimal form of the number. "1" reaches the
    // export, while "01" and "+1" are looked up as names and not found.
    QTest::newRow("ordinal 1") << QByteArray("1") << true;
    QTest::newRow("01 is a name") << QByteArray("01") << false;
    QTest::newRow("+1 is a name") << QByteArray("+1") << false;
    QTest::newRow("ordinal past the end") << QByteArray("2") << false;
    QTest::newRow("ordinal below the base") << QByteArray("0") << false;
    QTest::newRow("empty") << QByteArray() << false;
}

void MemoryModuleTest::findsKitExports() {
    QFETCH(QByteArray, name);
    QFETCH(bool, found);
    MemoryModule m;
    QVERIFY(LoadSkinKit(m, kit()));
    const std::uintptr_t attach = m.FindExport("SkinH_AttachRes");
    QVERIFY(attach > m.Handle());
    QCOMPARE(m.FindExport(name.constData()), found ? attach : 0);
}

void MemoryModuleTest::relocatesWhenPreferredBaseTaken() {
    const QByteArray image = kit();
    const Layout l(image);
    const quint64 preferred = get(image, l.optional + 24, 8);
    // Declared before the module, so it holds the preferred address during the load and is
    // released after the module has been destroyed.
    Occupied taken(preferred);
    MemoryModule m;
    QVERIFY(LoadSkinKit(m, image));
    QVERIFY(m.Handle() != preferred);
    // Unsigned on purpose: if the image landed lower, the difference wraps and adding it wraps
    // back. A base lower by 0x10000 gives 0xFFFFFFFFFFFF0000, and adding that subtracts 0x10000.
    const quint64 delta = m.Handle() - preferred;

    // Every section reads as in the file except the relocated words, which moved by delta,
    // and the import address table, which now holds the host's function.
    QSet<quint32> sites;
    const quint32 relocations = u32(image, l.directory(image, 5));
    const quint32 relocationsEnd = relocations + u32(image, l.directory(image, 5) + 4);
    for (quint32 block = relocations; block + 8 <= relocationsEnd;) {
        const qsizetype at = l.fileOffset(image, block);
        const quint32 page = u32(image, at), size = u32(image, at + 4);
        if (page == 0) break;
        // The block size includes its 8-byte header, so a size of 12 means two entries. Entries of
        // type 0 are padding; the others must be type 10, the 64-bit kind, because the comparison
        // below reads 8 bytes at each site.
        for (quint32 e = 0; e < (size - 8) / 2; ++e) {
            const auto entry = quint16(get(image, at + 8 + 2 * e, 2));
            if (entry >> 12) {
                QCOMPARE(entry >> 12, 10);
                sites << page + (entry & 0xFFF);
            }
        }
        block += size;
    }
    QVERIFY(!sites.isEmpty());
    // Directory 12 is the range of the import address table. Its contents depend on the host, so
    // the comparison steps over it.
    const quint32 iat = u32(image, l.directory(image, 12));
    const quint32 iatEnd = iat + u32(image, l.directory(image, 12) + 4);
    QVERIFY(iatEnd > iat);
    const auto* mapped = reinterpret_cast<const char*>(m.Handle());
    for (int i = 0; i < l.sectionCount; ++i) {
        const quint32 va = u32(image, l.section(i) + 12), raw = u32(image, l.section(i) + 16);
        const quint32 pointer = u32(image, l.section(i) + 20);
        // Covers the raw bytes of each section and not its zero-filled part, where the running kit
        // may have written. A relocated word is taken as a whole, so the step there is 8 instead
        // of 1.
        for (quint32 rva = va; rva < va + raw;) {
            if (rva >= iat && rva < iatEnd) {
                ++rva;
            } else if (sites.contains(rva)) {
                quint64 now;
                std::memcpy(&now, mapped + rva, 8);
                QCOMPARE(now, get(image, pointer + (rva - va), 8) + delta);
                rva += 8;
            } else {
                QVERIFY2(mapped[rva] == image[pointer + (rva - va)], qPrintable(QString::number(rva, 16)));
                ++rva;
            }
        }
    }
    // The kit reads its relocated pointer when it checks a skin.
    QCOMPARE(attachSkin(m.FindExport("SkinH_AttachRes"), Skin::Main), 1u);
    QCOMPARE(qApp->styleSheet().toUtf8(), skinStyle(Skin::Main));
}

void MemoryModuleTest::zeroFillsSectionsWithoutRawData() {
    QByteArray image = kit();
    const Layout l(image);
    const int bss = l.sectionNamed(image, ".bss");
    QVERIFY(bss >= 0);
    QCOMPARE(u32(image, l.section(bss) + 16), 0u);
    // Without the DLL bit no entry point writes there; the raw pointer aims at the code, so a
    // loader that copied from it would show.
    image[l.nt + 23] = char(image[l.nt + 23] & ~0x20);  // DLL bit 0x2000
    put(image, l.section(bss) + 20, u32(image, l.section(0) + 20), 4);
    MemoryModule m;
    QVERIFY(LoadSkinKit(m, image));
    // The length is the section's virtual size, since its raw size is 0; the whole of that range
    // must read as zero.
    const quint32 va = u32(image, l.section(bss) + 12), size = u32(image, l.section(bss) + 8);
    QVERIFY(size > 0);
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(m.Handle() + va), size), QByteArray(size, '\0'));
    // And its entry point never ran: the kit refuses to apply a skin.
    QCOMPARE(attachSkin(m.FindExport("SkinH_AttachRes"), Skin::Main), 0u);
    QVERIFY(qApp->styleSheet().isEmpty());
}

void MemoryModuleTest::entryPointZeroIsNeverCalled() {
    QByteArray image = kit();
    // An entry point of 0 means that there is none. The load still succeeds, and EntryPoint() must
    // be 0 and not the handle plus 0, which would point at the DOS header.
    put(image, Layout(image).optional + 16, 0, 4);
    MemoryModule m;
    QVERIFY(LoadSkinKit(m, image));
    QCOMPARE(m.EntryPoint(), std::uintptr_t(0));
    QCOMPARE(attachSkin(m.FindExport("SkinH_AttachRes"), Skin::Main), 0u);  // never attached
    QVERIFY(m.Free());
}

// A module that never loaded anything answers 0 to each query, for ordinals as well as names, and
// freeing it counts as success.
void MemoryModuleTest::emptyModule() {
    MemoryModule m;
    QVERIFY(m.Free());
    QCOMPARE(m.Handle(), std::uintptr_t(0));
    QCOMPARE(m.EntryPoint(), std::uintptr_t(0));
    QCOMPARE(m.FindExport("SkinH_AttachRes"), std::uintptr_t(0));
    QCOMPARE(m.FindExport("1"), std::uintptr_t(0));
}

void MemoryModuleTest::mapsPe32Images() {
    Occupied taken(pe32Base);
    resolved.clear();
    MemoryModule m;
    QVERIFY(m.Load(pe32Image(), &recordImport, 42));
    QCOMPARE(resolved, (QStringList{"host.dll Tint 42", "host.dll 7 42"}));
    const std::uintptr_t base = m.Handle();
    QVERIFY(base != 0);
    if (taken.at) QVERIFY(base != pe32Base);
    QCOMPARE(mappedWord(m, 0x1000), quint32(base + 0x10));  // HIGHLOW moved by the difference
    QCOMPARE(mappedWord(m, 0x1004), 0x12345678u);           // type 0 skipped
    QCOMPARE(mappedWord(m, 0x1140), 0x1234u);
    QCOMPARE(mappedWord(m, 0x1144), 0x5678u);
    QCOMPARE(m.EntryPoint(), base + 0x1000);

    resolved.clear();
    QVERIFY(!m.Load(pe32Image()));  // nobody supplies host.dll here
    QCOMPARE(m.Handle(), std::uintptr_t(0));
}

void MemoryModuleTest::findsExportsByNameAndOrdinal_data() {
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<int>("rva");
    QTest::newRow("name") << QByteArray("Alfa") << 0x1000;
    QTest::newRow("name in other case") << QByteArray("alfa") << 0;
    QTest::newRow("012 is a name") << QByteArray("012") << 0x1004;
    QTest::newRow("12 is an ordinal not exported") << QByteArray("12") << 0;
    QTest::newRow("ordinal base") << QByteArray("5") << 0x1000;
    QTest::newRow("last ordinal") << QByteArray("6") << 0x1004;
    QTest::newRow("base plus count") << QByteArray("7") << 0;
    QTest::newRow("below the base") << QByteArray("4") << 0;
    QTest::newRow("negative") << QByteArray("-1") << 0;
    QTest::newRow("too large for any integer") << QByteArray("99999999999999999999") << 0;
    QTest::newRow("most negative integer") << QByteArray("-9223372036854775808") << 0;
}

void MemoryModuleTest::findsExportsByNameAndOrdinal() {
    QFETCH(QByteArray, name);
    QFETCH(int, rva);
    MemoryModule m;
    QVERIFY(m.Load(pe32Image(), &recordImport, 0));
    // An expected address of 0 in the table stands for "not found"; the others are offsets from
    // wherever the image was placed.
    QCOMPARE(m.FindExport(name.constData()), rva ? m.Handle() + rva : 0);
}

void MemoryModuleTest::exportNamesAreReadThroughTheirPointers_data() {
    QTest::addColumn<quint32>("directorySize");
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<int>("rva");
    QTest::newRow("first pointer") << 0x60u << QByteArray("Alfa") << 0x1000;
    QTest::newRow("text before the first pointer's") << 0x60u << QByteArray("Beta") << 0x1004;
    QTest::newRow("text no pointer names") << 0x60u << QByteArray("Gamma") << 0;
    QTest::newRow("prefix of a name") << 0x60u << QByteArray("Bet") << 0;
    QTest::newRow("a name and more") << 0x60u << QByteArray("Betamax") << 0;
    QTest::newRow("empty") << 0x60u << QByteArray() << 0;
    // The directory's size covers its own table only; the names lie beyond it.
    QTest::newRow("names past the directory's size") << 40u << QByteArray("Beta") << 0x1004;
    QTest::newRow("ordinals past the directory's size") << 40u << QByteArray("6") << 0x1004;
}

// The texts lie in another order than the name pointer table, which is sorted, and are
// followed by one that no pointer names: a walk over the texts from the first pointer on
// would take it for the second name.
void MemoryModuleTest::exportNamesAreReadThroughTheirPointers() {
    QFETCH(quint32, directorySize);
    QFETCH(QByteArray, name);
    QFETCH(int, rva);
    QByteArray image = pe32Image();
    put(image, 0x58 + 100, directorySize, 4);
    std::memcpy(image.data() + pe32Offset(0x1370), "Beta\0Alfa\0Gamma", 16);
    put(image, pe32Offset(0x1350), 0x1375, 4);  // Alfa
    put(image, pe32Offset(0x1354), 0x1370, 4);  // Beta
    put(image, pe32Offset(0x1360), 0, 2);       // Alfa: the function at 0x1000
    put(image, pe32Offset(0x1362), 1, 2);       // Beta: the one at 0x1004
    MemoryModule m;
    QVERIFY(m.Load(image, &recordImport, 0));
    QCOMPARE(m.FindExport(name.constData()), rva ? m.Handle() + rva : 0);
}

void MemoryModuleTest::refusesWritesIntoTheHeaders_data() {
    QTest::addColumn<QByteArray>("image");
    auto changed = [](auto change) {
        QByteArray b = pe32Image();
        change(b);
        return b;
    };
    // A second section after the first one's header, at 0x160.
    auto addSection = [](QByteArray& b, quint32 virtualAddress, quint32 virtualSize, quint32 rawSize) {
        put(b, 0x46, 2, 2);
        put(b, 0x160 + 8, virtualSize, 4);
        put(b, 0x160 + 12, virtualAddress, 4);
        put(b, 0x160 + 16, rawSize, 4);
        put(b, 0x160 + 20, 0x200, 4);
    };
    QTest::newRow("raw data over the optional header")
        << changed([&](QByteArray& b) { addSection(b, 0x80, 0x20, 0x20); });
    QTest::newRow("zero-filled section over the section table")
        << changed([&](QByteArray& b) { addSection(b, 0x100, 0x100, 0); });
    QTest::newRow("relocation into the DOS header")
        << changed([](QByteArray& b) { put(b, 0x200 + 0x200, 0x10, 4); });
    QTest::newRow("import address table over the DOS header") << changed([](QByteArray& b) {
        put(b, 0x200 + 0x100 + 16, 0x30, 4);
        put(b, 0x30, 0x80000007, 4);  // by ordinal, then the zero at 0x34 ends the table
    });
}

void MemoryModuleTest::refusesWritesIntoTheHeaders() {
    QFETCH(QByteArray, image);
    // The unchanged image must load, so that the refusal below can be traced to the row's change
    // and not to the image as such.
    QVERIFY(MemoryModule().Load(pe32Image(), &recordImport, 0));
    MemoryModule m;
    QVERIFY(!m.Load(image, &recordImport, 0));
    QCOMPARE(m.Handle(), std::uintptr_t(0));
}

// The section's raw data ends at 0x1400 and the directory at 0x1410: the block's last eight
// entries lie in the zero fill, where they read as ABSOLUTE, and those before them count.
void MemoryModuleTest::appliesRelocationBlocksCutByTheFileBytes() {
    QByteArray image = pe32Image();
    const auto at = pe32Offset;
    put(image, 0x58 + 96 + 40, 0x13F0, 4), put(image, 0x58 + 96 + 44, 0x20, 4);
    put(image, at(0x13F0), 0x1000, 4);
    put(image, at(0x13F4), 0x20, 4);
    put(image, at(0x13F8), 0x3000 | 0x000, 2);
    put(image, at(0x13FE), 0x3000 | 0x004, 2);  // the last entry in the file
    Occupied taken(pe32Base);
    MemoryModule m;
    QVERIFY(m.Load(image, &recordImport, 0));
    const std::uintptr_t base = m.Handle();
    if (taken.at) QVERIFY(base != pe32Base);
    QCOMPARE(mappedWord(m, 0x1000), quint32(base + 0x10));
    QCOMPARE(mappedWord(m, 0x1004), quint32(0x12345678u + quint32(base - pe32Base)));
}

void MemoryModuleTest::refusesImagesThatCannotWorkAsBuilt_data() {
    QTest::addColumn<QByteArray>("image");
    QTest::addColumn<bool>("baseTaken");
    QTest::addColumn<bool>("loads");
    auto changed = [](QByteArray b, auto change) {
        change(b);
        return b;
    };
    QTest::newRow("PE32 as built") << pe32Image() << true << true;
    QTest::newRow("PE32+ as built") << pe64Image() << true << true;

    QTest::newRow("PE32 for AMD64") << changed(pe32Image(), [](QByteArray& b) { put(b, 0x44, 0x8664, 2); })
                                    << true << false;
    QTest::newRow("PE32+ for i386") << changed(pe64Image(), [](QByteArray& b) { put(b, 0x44, 0x14C, 2); })
                                    << true << false;
    QTest::newRow("PE32 for an unknown processor")
        << changed(pe32Image(), [](QByteArray& b) { put(b, 0x44, 0, 2); }) << true << false;

    const auto stripped = changed(pe32Image(), [](QByteArray& b) { put(b, 0x56, 0x0003, 2); });
    QTest::newRow("relocations stripped, preferred base taken") << stripped << true << false;
    QTest::newRow("relocations stripped, preferred base free") << stripped << false << true;

    // Relocation entries: the one at 0x1208 of the PE32 image, the one at 0x1188 of the PE32+.
    auto pe32Relocation = [&](quint16 entry) {
        return changed(pe32Image(), [entry](QByteArray& b) { put(b, pe32Offset(0x1208), entry, 2); });
    };
    auto pe64Relocation = [&](quint16 entry) {
        return changed(pe64Image(), [entry](QByteArray& b) { put(b, 0x388, entry, 2); });
    };
    QTest::newRow("DIR64 in PE32") << pe32Relocation(0xA000) << true << false;
    QTest::newRow("HIGH in PE32") << pe32Relocation(0x1000) << true << false;
    QTest::newRow("HIGHLOW in PE32+") << pe64Relocation(0x3100) << true << false;
    QTest::newRow("HIGH in PE32+") << pe64Relocation(0x1100) << true << false;
    QTest::newRow("type 5 in PE32+") << pe64Relocation(0x5100) << true << false;

    // A TLS directory at 0x13A0 whose callback list, at 0x13C0, names the address 0x1000.
    auto tls = [&](quint32 callbacks, quint32 firstCallback) {
        return changed(pe32Image(), [=](QByteArray& b) {
            put(b, 0x58 + 96 + 72, 0x13A0, 4), put(b, 0x58 + 96 + 76, 24, 4);
            put(b, pe32Offset(0x13A0 + 12), callbacks, 4);
            put(b, pe32Offset(0x13C0), firstCallback, 4);
        });
    };
    QTest::newRow("TLS callback") << tls(pe32Base + 0x13C0, pe32Base + 0x1000) << true << false;
    QTest::newRow("TLS callback list outside the image") << tls(pe32Base + 0x7FFFFFF0, 0) << true << false;
    QTest::newRow("TLS without callback list") << tls(0, pe32Base + 0x1000) << true << true;
    QTest::newRow("empty TLS callback list") << tls(pe32Base + 0x13C0, 0) << true << true;
}

// Images that would not work as they were built, mapped where and as this loader maps them,
// are refused. With the preferred bases taken, as in most rows, the relocations apply.
void MemoryModuleTest::refusesImagesThatCannotWorkAsBuilt() {
    QFETCH(QByteArray, image);
    QFETCH(bool, baseTaken);
    QFETCH(bool, loads);
    std::optional<Occupied> taken32, taken64;
    if (baseTaken) {
        taken32.emplace(pe32Base);
        taken64.emplace(pe64Base);
    }
    MemoryModule m;
    QCOMPARE(m.Load(image, &recordImport, 0), loads);
    QCOMPARE(m.Handle() != 0, loads);
}

void MemoryModuleTest::mapsTheHeadersAsLongAsTheySay_data() {
    QTest::addColumn<quint32>("sizeOfHeaders");
    QTest::newRow("0x400") << 0x400u;
    QTest::newRow("beyond the file and the image") << 0xFFFFFFFFu;
}

// The headers take 0x400 bytes and hold the import descriptor at 0x200, past the section
// table: the import is resolved, its slot in the section filled.
void MemoryModuleTest::mapsTheHeadersAsLongAsTheySay() {
    QFETCH(quint32, sizeOfHeaders);
    QByteArray image = pe32Image();
    image.insert(0x200, QByteArray(0x200, '\0'));
    put(image, 0x138 + 20, 0x400, 4);  // raw pointer
    put(image, 0x58 + 60, sizeOfHeaders, 4);
    std::memcpy(image.data() + 0x200, image.constData() + 0x400 + 0x100, 20);
    put(image, 0x58 + 96 + 8, 0x200, 4);
    resolved.clear();
    MemoryModule m;
    QVERIFY(m.Load(image, &recordImport, 42));
    QCOMPARE(resolved, (QStringList{"host.dll Tint 42", "host.dll 7 42"}));
    QCOMPARE(mappedWord(m, 0x1140), 0x1234u);
}

void MemoryModuleTest::importTablesEndWithTheFileBytes_data() {
    QTest::addColumn<quint32>("descriptors");
    QTest::addColumn<quint32>("addressTable");
    QTest::addColumn<quint32>("nextWord");
    // The table takes the last bytes of the section's raw data (0x1400).
    QTest::newRow("address table") << 0x1100u << 0x13F8u << 0x1400u;
    QTest::newRow("descriptors") << 0x13ECu << 0x1140u << 0x1410u;  // the next one's address table
}

// A relocation writes into the zero-filled word right after the table: that word is not
// part of the table, which ends with the file's bytes.
void MemoryModuleTest::importTablesEndWithTheFileBytes() {
    QFETCH(quint32, descriptors);
    QFETCH(quint32, addressTable);
    QFETCH(quint32, nextWord);
    QByteArray image = pe32Image();
    const auto at = pe32Offset;
    put(image, 0x58 + 96 + 8, descriptors, 4);
    put(image, at(descriptors + 12), 0x1180, 4);
    put(image, at(descriptors + 16), addressTable, 4);
    put(image, at(addressTable), 0x1160, 4);
    put(image, at(addressTable + 4), 0x80000007, 4);
    put(image, at(0x120A), 0x3000 | (nextWord - 0x1000), 2);  // HIGHLOW
    // So that the relocation changes the word.
    Occupied taken(pe32Base);
    resolved.clear();
    MemoryModule m;
    QVERIFY(m.Load(image, &recordImport, 42));
    QVERIFY(m.Handle() != pe32Base);
    QCOMPARE(resolved, (QStringList{"host.dll Tint 42", "host.dll 7 42"}));
}

void MemoryModuleTest::readsImportEntriesCutByTheFileBytes_data() {
    QTest::addColumn<QByteArray>("image");
    QTest::addColumn<QStringList>("imports");
    QTest::addColumn<quint32>("slot");  // the first address table entry
    // The section's raw data ends at 0x1400: each entry below begins two bytes before that,
    // and its high half lies in the zero-filled rest.
    QByteArray cutEntry = pe32Image();
    put(cutEntry, pe32Offset(0x1100 + 16), 0x13FE, 4);
    put(cutEntry, pe32Offset(0x13FE), 0x1160, 2);  // by name: Tint
    QTest::newRow("address table entry") << cutEntry << QStringList{"host.dll Tint 42"} << 0x13FEu;
    QByteArray cutDescriptor = pe32Image();
    put(cutDescriptor, 0x58 + 96 + 8, 0x13EE, 4);
    put(cutDescriptor, pe32Offset(0x13EE + 12), 0x1180, 4);
    put(cutDescriptor, pe32Offset(0x13EE + 16), 0x1140, 2);  // its address table
    QTest::newRow("descriptor") << cutDescriptor << QStringList{"host.dll Tint 42", "host.dll 7 42"}
                                << 0x1140u;
}

// The entry is read as the image holds it, zero fill and all, as the system loader reads it:
// its import is resolved, not left as half an address that a call would jump through.
void MemoryModuleTest::readsImportEntriesCutByTheFileBytes() {
    QFETCH(QByteArray, image);
    QFETCH(QStringList, imports);
    QFETCH(quint32, slot);
    resolved.clear();
    MemoryModule m;
    QVERIFY(m.Load(image, &recordImport, 42));
    QCOMPARE(resolved, imports);
    QCOMPARE(mappedWord(m, slot), 0x1234u);
}

void MemoryModuleTest::refusesOverlongImportNames_data() {
    QTest::addColumn<int>("libraryLength");
    QTest::addColumn<int>("functionLength");
    QTest::addColumn<bool>("loads");
    QTest::newRow("names at the bound") << 255 << 255 << true;
    QTest::newRow("library name past the bound") << 256 << 4 << false;
    QTest::newRow("function name past the bound") << 8 << 256 << false;
    QTest::newRow("library name of a megabyte") << (1 << 20) << 4 << false;
}

// Real names are short; a long one that an image's tables repeat would be read for every entry.
void MemoryModuleTest::refusesOverlongImportNames() {
    QFETCH(int, libraryLength);
    QFETCH(int, functionLength);
    QFETCH(bool, loads);
    // The names go after the section's raw data, which grows to hold them.
    const quint32 library = 0x1400, hintName = library + quint32(libraryLength) + 1;
    QByteArray image = pe32Image();
    image.append(QByteArray(libraryLength + functionLength + 4, '\0'));
    put(image, 0x138 + 16, quint32(image.size() - 0x200), 4);  // raw size
    const QByteArray libraryName(libraryLength, 'l'), functionName(functionLength, 'f');
    std::memcpy(image.data() + pe32Offset(library), libraryName.constData(), libraryName.size());
    std::memcpy(image.data() + pe32Offset(hintName + 2), functionName.constData(), functionName.size());
    put(image, pe32Offset(0x1100 + 12), library, 4);
    put(image, pe32Offset(0x1140), hintName, 4);
    resolved.clear();
    MemoryModule m;
    QCOMPARE(m.Load(image, &supplyEveryImport, 0), loads);
    const QStringList imports{libraryName + ' ' + functionName, libraryName + " 7"};
    QCOMPARE(resolved, loads ? imports : QStringList());
}

void MemoryModuleTest::exportNamesEndWithTheFileBytes_data() {
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<int>("rva");
    QTest::newRow("a name in the file") << QByteArray("Alfa") << 0x1000;
    QTest::newRow("no empty name past them") << QByteArray() << 0;
    QTest::newRow("missing") << QByteArray("Zulu") << 0;
}

// The raw data ends just after "Alfa"; the directory and the name count say there is far
// more, and the zero-filled rest of a large image would read as empty names.
void MemoryModuleTest::exportNamesEndWithTheFileBytes() {
    QFETCH(QByteArray, name);
    QFETCH(int, rva);
    QByteArray image = pe32Image();
    put(image, 0x58 + 56, 0x3000000, 4);     // size of image: 48 MiB
    put(image, 0x58 + 100, 0x7FFFFFFF, 4);   // export directory size
    put(image, 0x138 + 16, 0x379, 4);        // raw size
    put(image, 0x200 + 0x300 + 24, ~0u, 4);  // name count
    MemoryModule m;
    QVERIFY(m.Load(image, &recordImport, 0));
    QCOMPARE(m.FindExport(name.constData()), rva ? m.Handle() + rva : 0);
}

void MemoryModuleTest::readsExportNamesCutByTheFileBytes_data() {
    QTest::addColumn<QByteArray>("image");
    // The file, and the section's raw data, end where the row says.
    auto cutAt = [](QByteArray b, quint32 end) {
        put(b, 0x138 + 16, end - 0x1000, 4);
        b.truncate(pe32Offset(end));
        return b;
    };
    // "Alfa" lies at 0x1374: its NUL is the first byte of the zero fill.
    QTest::newRow("a name's NUL") << cutAt(pe32Image(), 0x1378);
    // The name pointer table moved to the raw data's end: the high half of its second
    // entry, the one of "Alfa", lies in the zero fill.
    QByteArray pointer = pe32Image();
    put(pointer, pe32Offset(0x1300 + 32), 0x13F8, 4);
    put(pointer, pe32Offset(0x13F8), 0x1370, 4);
    put(pointer, pe32Offset(0x13FC), 0x1374, 4);
    QTest::newRow("a name pointer") << cutAt(pointer, 0x13FE);
}

// Read as the mapped image holds them, zero fill and all, as import tables are.
void MemoryModuleTest::readsExportNamesCutByTheFileBytes() {
    QFETCH(QByteArray, image);
    MemoryModule m;
    QVERIFY(m.Load(image, &recordImport, 0));
    QCOMPARE(m.FindExport("Alfa"), m.Handle() + 0x1000);
    QCOMPARE(m.FindExport("012"), m.Handle() + 0x1004);
}

void MemoryModuleTest::forwardersAreNotFound_data() {
    QTest::addColumn<quint32>("address");  // of the function of ordinal 5, "Alfa"
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<int>("rva");
    QTest::newRow("by name") << 0x1328u << QByteArray("Alfa") << 0;
    QTest::newRow("by ordinal") << 0x1328u << QByteArray("5") << 0;
    QTest::newRow("the directory's last byte") << 0x135Fu << QByteArray("Alfa") << 0;
    QTest::newRow("just past the directory") << 0x1360u << QByteArray("Alfa") << 0x1360;
    QTest::newRow("another export") << 0x1328u << QByteArray("012") << 0x1004;
}

// An export whose address lies inside the export directory (0x1300 to 0x1360) forwards to
// another library: the address holds its text, no code.
void MemoryModuleTest::forwardersAreNotFound() {
    QFETCH(quint32, address);
    QFETCH(QByteArray, name);
    QFETCH(int, rva);
    QByteArray image = pe32Image();
    put(image, pe32Offset(0x1340), address, 4);
    std::memcpy(image.data() + pe32Offset(0x1328), "other.Func", 11);
    MemoryModule m;
    QVERIFY(m.Load(image, &recordImport, 0));
    QCOMPARE(m.FindExport(name.constData()), rva ? m.Handle() + rva : 0);
}

void MemoryModuleTest::mapsEveryHeaderByteItChecked() {
    // An optional header that says it ends after two data directories: the section table
    // follows there, while the sixteen directories the checks read stay part of the headers.
    QByteArray image = pe32Image();
    // The size becomes 112, which puts the section table at 0x58 + 112 = 0xC8. The header moved
    // there covers directories 2 to 6, and its zero bytes 24 to 31 now read as an empty relocation
    // directory. Exports and imports are directories 0 and 1 and stay intact.
    put(image, 0x54, 96 + 2 * 8, 2);
    std::memmove(image.data() + 0x58 + 112, image.constData() + 0x138, 40);
    // The moved section table ends at 0xF0, so a loader that copied the headers just up to there
    // would lose this marker at 0x128. The comparison below runs to 0x138, the end of all sixteen
    // directories.
    put(image, 0x128, 0xA5A5A5A5, 4);  // the last directory, unused
    MemoryModule m;
    QVERIFY(m.Load(image, &recordImport, 0));
    QCOMPARE(QByteArray(reinterpret_cast<const char*>(m.Handle()), 0x138), image.left(0x138));
    QCOMPARE(m.FindExport("Alfa"), m.Handle() + 0x1000);
}

void MemoryModuleTest::detachGoesToTheAttachedEntryPoint() {
#if defined(__x86_64__) || defined(_M_X64)
    // -1 is neither attach (1) nor detach (0), so a routine that was never called can be told
    // apart.
    entryReason = otherReason = -1;
    MemoryModule m;
    QVERIFY(m.Load(dll64Image()));
    QCOMPARE(entryReason, 1);  // process attach
    // The image rewrites its own entry point field once it runs.
    const quint32 other = 0x1020;
    std::memcpy(reinterpret_cast<char*>(m.Handle()) + 0x58 + 16, &other, 4);
    // Detach must use the entry point kept from the load. Reading the field again would call the
    // routine at 0x1020 and leave 0 in otherReason.
    QVERIFY(m.Free());
    QCOMPARE(entryReason, 0);  // process detach
    QCOMPARE(otherReason, -1);
#else
    QSKIP("needs an x86-64 host");
#endif
}

void MemoryModuleTest::windowSkinReachesTheKit_data() {
    QTest::addColumn<Skin>("skin");
    QTest::addColumn<QByteArray>("password");
    QTest::newRow("main") << Skin::Main << QByteArray();
    QTest::newRow("fetcher") << Skin::Fetcher << QByteArray();
    QTest::newRow("with a password") << Skin::Main << QByteArray("x");
}

void MemoryModuleTest::windowSkinReachesTheKit() {
    QFETCH(Skin, skin);
    QFETCH(QByteArray, password);
    QVERIFY(skinData(skin).startsWith(".SHE"));
    CreateGlobals();
    LoadSkinLibrary();
    QVERIFY(globals()->skinLibrary->Handle() != 0);
    // constData() of a default QByteArray points at an empty string and is not null, so the rows
    // without a password still pass valid text.
    QCOMPARE(ApplyWindowSkin(skin, password.constData()), 1u);
    // The host got the whole skin past its four-byte header: the address and length arrived.
    QCOMPARE(qApp->styleSheet().toUtf8(), skinStyle(skin));
}

void MemoryModuleTest::windowsApplyTheirSkinWhenCreated() {
    CreateGlobals();
    LoadSkinLibrary();
    // Sets the other skin first, so the main style found below must come from constructing
    // MainWindow and cannot be left over.
    ApplyWindowSkin(Skin::Fetcher);
    {
        // The inner block destroys the window before the globals are released, so no window is
        // alive when the kit is unloaded.
        MainWindow w;
        QCOMPARE(qApp->styleSheet().toUtf8(), skinStyle(Skin::Main));
    }
    ReleaseGlobals();  // unloads the kit: the process detach runs, then the image goes
    QVERIFY(!globals());
}

void MemoryModuleTest::withoutKitNoCallIsMade() {
    // A recognisable style sheet makes any change visible, even one that would just clear it.
    // Three states follow in which no kit can be called: no globals, globals before
    // LoadSkinLibrary(), and a kit that was freed again. In each, ApplyWindowSkin() must return 0.
    qApp->setStyleSheet(QStringLiteral("QWidget {}"));
    QCOMPARE(ApplyWindowSkin(Skin::Main), 0u);
    CreateGlobals();
    QCOMPARE(ApplyWindowSkin(Skin::Main), 0u);
    QCOMPARE(qApp->styleSheet(), QStringLiteral("QWidget {}"));
    LoadSkinLibrary();
    // Free() empties the module but leaves the object in the globals, so a test for a null
    // skinLibrary pointer would not notice this state.
    QVERIFY(globals()->skinLibrary->Free());
    QCOMPARE(ApplyWindowSkin(Skin::Fetcher), 0u);
    QCOMPARE(qApp->styleSheet(), QStringLiteral("QWidget {}"));
}

VANTRELO_TEST_MAIN(MemoryModuleTest)
#include "tst_memorymodule.moc"
