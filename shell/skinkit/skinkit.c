/* The window-skin kit: a small Windows DLL that the program maps into its own memory.
 * SkinH_AttachRes takes a skin (".SHE" followed by a Qt style sheet in UTF-8) and hands
 * the style to the host's ApplySkinStyle, which gives it to the program's windows.
 * Built without any C library: the kit needs nothing but its one host import. */

typedef int BOOL;
typedef unsigned int DWORD;

#if defined(__i386__)
#define KIT_API __stdcall
#else
#define KIT_API
#endif

__declspec(dllimport) int KIT_API ApplySkinStyle(const char* data, int length);

struct SkinFormat {
    const char* signature;
    int headerLength;
};

/* Not static, and holding pointers: the image then carries base relocations, so a kit
 * mapped away from its preferred base only works when the loader relocates it. */
struct SkinFormat skinFormats[] = {{".SHE", 4}};

/* Set by the process attach; a kit whose entry point never ran applies nothing. */
static int attached;

BOOL KIT_API DllMain(void* instance, DWORD reason, void* reserved) {
    (void)instance;
    (void)reserved;
    if (reason == 1)
        attached = 1;
    else if (reason == 0)
        attached = 0;
    return 1;
}

static int hasSignature(const unsigned char* data, int length, const struct SkinFormat* format) {
    int i;
    if (length < format->headerLength) return 0;
    for (i = 0; i < format->headerLength; ++i)
        if (data[i] != (unsigned char)format->signature[i]) return 0;
    return 1;
}

/* The password and the further arguments are accepted for the call's shape; skins of this
 * kit are not encrypted. Returns 1 when the style went to the host, else 0. */
__declspec(dllexport) int KIT_API SkinH_AttachRes(const unsigned char* data, int length, const char* password,
                                                  int reserved1, int reserved2, int reserved3, int reserved4) {
    unsigned i;
    (void)password;
    (void)reserved1;
    (void)reserved2;
    (void)reserved3;
    (void)reserved4;
    if (!attached || !data || length < 0) return 0;
    for (i = 0; i < sizeof skinFormats / sizeof skinFormats[0]; ++i) {
        const struct SkinFormat* format = &skinFormats[i];
        if (hasSignature(data, length, format))
            return ApplySkinStyle((const char*)data + format->headerLength, length - format->headerLength) ? 1 : 0;
    }
    return 0;
}
