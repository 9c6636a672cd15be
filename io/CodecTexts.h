#pragma once

#include "io/BilingualText.h"
#include "model/Codecs.h"

// A codec's name as files, the site CSV and the fit output write it ("g711"), and its caption
// as people write it ("G.711"), in both label languages: a row for each of model/Codecs.h's,
// in its order.
struct CCodecTexts {
    ECodec codec;
    const char* name;
    CBilingualText caption;
};

const CCodecTexts& CodecTexts(ECodec codec);
