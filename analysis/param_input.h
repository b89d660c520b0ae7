#pragma once
// The parameter input: the input form that asks for the start value and the
// free flag of every parameter before a fit, or for the value and error of x
// and of every parameter before an error propagation, and what "&Esegui"
// makes of the typed values.
//
// The form has two columns of half width W (in character cells) under the
// model's text: values on the left, free flags or errors on the right, one
// screen row per quantity from row 7 on. In fit mode a non-zero right value
// marks a parameter free; in propagation mode it is the error of the
// quantity (positive: a standard deviation, negative: a maximum error) and
// element 0 of ParVal and ParErr belongs to x.
#include <string>

#include "state/inp_desc.h"
#include "state/model.h"

// W for the model text (without its blanks): half its length plus one,
// rounded halves to even, at least 22, raised to an even number.
int ParamHalfWidth(const std::string& funText);

// Describes the form for the current model and parameters; FunText loses its
// leading and trailing blanks on the way.
void FillParamInput(InpDesc& inp, Model& mod, const ParSet& par, bool propMode);

// The continuation of the form: ParVal and ParErr from the accepted rows,
// then the free parameters with their start values and steps (ParMap lists
// the free ones in increasing order, then the constant ones in decreasing
// order), NFree, ParGiven, and ParFree, which propagation mode never sets.
void AcceptParamInput(ParSet& par, const InpDesc& inp, bool propMode);
