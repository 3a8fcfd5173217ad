# What a publisher may set with -D.
set(QUILLO_BUILD_NUMBER "1" CACHE STRING "Shown in brackets after the version")
set(QUILLO_PACK_KEY "" CACHE STRING "Key of the model packs, 64 hexadecimal digits; empty for a random one per build folder")
set(QUILLO_SITE "https://quillo.example" CACHE STRING "Address of the product's site, without a final slash")
set(QUILLO_UPDATE_FEED "" CACHE STRING "Address of the update feed")
set(QUILLO_UPDATE_KEY "" CACHE STRING "Base64 Ed25519 public key of the update feed; empty turns updating off")
