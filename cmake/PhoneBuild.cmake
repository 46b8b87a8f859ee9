# The phone configuration (SKYLARK_PHONE): the game core and libskylark2.so exactly as a phone
# builds them, and the JVM tests that play the Java shell around them; nothing else.
add_subdirectory(tools/packzip)
add_subdirectory(android)
add_subdirectory(pack)

# The Android-only sources compile against the NDK headers when they are at hand (Debian ships
# them), so they are type-checked on every phone build even off a phone.
if(NOT ANDROID)
  find_path(SKYLARK_NDK_INCLUDE android/asset_manager_jni.h PATH_SUFFIXES android)
  if(SKYLARK_NDK_INCLUDE)
    add_library(sk_android_only OBJECT
      ${SKYLARK_ROOT}/engine/base/android/AndroidLogOutput.cpp
      ${SKYLARK_ROOT}/engine/io/android/AndroidAssetSource.cpp
      ${SKYLARK_ROOT}/android/ndk/AssetManagerJni.cpp)
    skylark_target_defaults(sk_android_only)
    target_include_directories(sk_android_only SYSTEM PRIVATE ${SKYLARK_NDK_INCLUDE} ${JNI_INCLUDE_DIRS})
  endif()
endif()

if(SKYLARK_TESTS)
  enable_testing()
  include(GoogleTest)
  add_subdirectory(tests/phone)
endif()
