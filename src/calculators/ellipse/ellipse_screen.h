// The ellipse calculator screen: any two of the semi-axes a and b, the focal
// distance c, the eccentricity e, the area and the perimeter in, the other
// four out (the arithmetic in ellipse_solver, the sheet in ellipse_sheet).
// The typed fields keep their text; the computed ones are written with the
// solved values while the solved flag is clear, so their clear-on-edit
// listeners leave the screen alone. No angle unit.
#pragma once

#include <memory>
#include <string>

#include "calculators/common/result_share.h"
#include "platform/reflection.h"

namespace orv {

class CalcularElipse : public Component {
public:
    static const ClassInfo& Class();
    static std::weak_ptr<CalcularElipse> sharedInstance;

    void Awake() override;
    void Start() override;

    void CalculoElipse();
    void Limpiar();
    void MostrarFormulasElipse();
    void CerrarFormulasElipse();
    void RellenarCanvasConFormulas();
    void ActivarPanelArea();
    void SumarRating();
    void CompartirResultado() { calc::ShareResult(*this); }
    void CopiarFormulas();

    Ref<InputField> semiejeA, semiejeB, distanciaFocal, excentricidad, areaElipse, perimetroElipse;
    float semiejeAFloat = 0, semiejeBFloat = 0, distanciaFocalFloat = 0, excentricidadFloat = 0, areaElipseFloat = 0,
          perimetroElipseFloat = 0;
    Ref<Text> textError;
    Ref<Text> resultadoA, resultadoB, resultadoC, resultadoE, resultadoArea, resultadoP;
    Ref<Text> area, perimetro;
    Ref<Text> formula1, formula2, formula3, formula4;
    Ref<Text> resultadoAFormulas, resultadoBFormulas, resultadoCFormulas, resultadoEFormulas, resultadoAreaFormulas,
        resultadoPFormulas;
    Ref<GameObject> textErrorFaltaDatos;
    Ref<GameObject> textoErrorDemasiadosDatos;
    Ref<GameObject> canvasFormulasElipse;
    Ref<GameObject> canvasElipse;
    Ref<GameObject> botonFormulas;
    Ref<GameObject> botonCompartirResultado;
    Ref<GameObject> panelAreaDiam;
    std::string TipoFormula;
    bool calculado = false;
};

}  // namespace orv
