// The resources are compiled in by CMake; this file only gives the library a translation unit.
namespace vantrelo::resources {
int anchor = 0;
}
