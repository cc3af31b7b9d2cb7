// The declarations every calculator screen class has alike, written once.
// Each macro stands under `public:` in the screen's class; the screen's
// reflection table (ORV_FIELDS, ORV_HANDLERS) names its other members.
//
// ORV_SCREEN_RECORD(C): the class record, and the single-instance record
// that Awake claims. ORV_SCREEN_HANDLERS: the start and the handlers every
// screen has by the same name; SumarRating, which counts a Calculate press
// for the rating prompt, and CompartirResultado, which shares the solve, are
// the same on every screen; CopiarFormulas copies the screen's own sheet.
// calc::DescribeScreen (screen_parts.h) names these handlers and the record
// in the screen's reflection table.
// ORV_SCREEN_SOLVE_PARTS: the error line and its missing-data text, the
// formula-sheet and share buttons, the area panel, the case key of the sheet
// and the solved flag. ORV_SCREEN_PARTS: those and the unit dropdown.
// calc::DescribeScreen names these fields too.
#pragma once

#include <memory>
#include <string>

#include "calculators/common/common.h"
#include "calculators/common/result_share.h"
#include "platform/reflection.h"

#define ORV_SCREEN_RECORD(C)                                             \
    static std::weak_ptr<C> sharedInstance;                              \
    void Awake() override { ClaimSharedInstance(sharedInstance, this); } \
    static const ClassInfo& Class()

#define ORV_SCREEN_HANDLERS                                 \
    void SumarRating() { calc::SumarRating(engine()); }     \
    void CompartirResultado() { calc::ShareResult(*this); } \
    void CopiarFormulas();                                  \
    void Start() override;                                  \
    void Limpiar();                                         \
    void RellenarCanvasConFormulas()

#define ORV_SCREEN_SOLVE_PARTS               \
    Ref<Text> textError;                     \
    Ref<GameObject> textErrorFaltaDatos;     \
    Ref<GameObject> botonFormulas;           \
    Ref<GameObject> botonCompartirResultado; \
    Ref<GameObject> panelAreaDiam;           \
    std::string TipoFormula;                 \
    bool calculado = false

#define ORV_SCREEN_PARTS    \
    ORV_SCREEN_SOLVE_PARTS; \
    Ref<Dropdown> gradosORadianes
