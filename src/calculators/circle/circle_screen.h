// The circle calculator screen: one of radius, diameter or circumference in,
// the other two and the area out (arithmetic and sheet texts in circle_solver).
// Writes fields, results and the sheet in the screen's fixed order; the solved
// flag guards the fields' re-entrant value-changed events. No angle unit.
#pragma once

#include <memory>
#include <string>

#include "platform/reflection.h"

namespace orv {

class CalcularCirculo : public Component {
public:
    static const ClassInfo& Class();
    static std::weak_ptr<CalcularCirculo> sharedInstance;

    void Awake() override;
    void Start() override;

    void CalculoCirculo();
    void Limpiar();
    void LimpiadorCambioLadoR();
    void LimpiadorCambioLadoD();
    void LimpiadorCambioLadoL();
    void MostrarFormulasCirculo();
    void CerrarFormulasCirculo();
    void RellenarCanvasConFormulas();
    void ActivarPanelArea();
    void SumarRating();

    Ref<InputField> ladoR, ladoD, ladoL;
    float ladoRFloat = 0, ladoLFloat = 0, ladoDFloat = 0, areaFloat = 0, diametroFloat = 0, longitudFloat = 0;
    Ref<Text> textError;
    Ref<Text> resultadoR, resultadoL, resultadoD;
    Ref<Text> longitud, area, diametro;
    Ref<Text> formula1, formula2, formula3;
    Ref<Text> resultadoRFormulas, resultadoLFormulas, resultadoDFormulas;
    Ref<GameObject> textErrorFaltaDatos;
    Ref<GameObject> canvasFormulasCirculo;
    Ref<GameObject> canvasCirculo;
    Ref<GameObject> botonFormulas;
    Ref<GameObject> panelAreaDiam;
    std::string TipoFormula;
    bool calculado = false;
    Ref<Dropdown> gradosORadianes;  // held for the scene; the circle has no angles

};

}  // namespace orv
