import { BLACK_STEPS, COLOR_BARS, RAMP_BACKGROUND } from '../../data/testPatterns';

/** The black-level steps with the ramp, and the colour bars: set blacks and gamma by eye, watch clipping. */
export function TestPatterns() {
  return (
    <div className="col mon-side">
      <div className="panel">
        <div className="panel-head">
          <div>
            <h3>Black level</h3>
            <div className="sub">
              You should just make out the 2% square. If 2{'\u2013'}4% look black, raise Blacks or Shadows on the Color page. If 0% looks gray, lower Blacks.
            </div>
          </div>
        </div>
        <div className="mon-steps">
          {BLACK_STEPS.map((s) => (
            <div key={s.percent} className="mon-step" style={{ backgroundColor: s.grey, color: s.labelColor }}>
              {s.percent}%
            </div>
          ))}
        </div>
        <div className="mon-ramp" style={{ background: RAMP_BACKGROUND }} />
        <div className="mon-ramp-labels tiny faint">
          <span>0%</span>
          <span>Smooth, no bands: gamma is fine</span>
          <span>100%</span>
        </div>
      </div>
      <div className="panel">
        <div className="panel-head">
          <div>
            <h3>Color bars</h3>
            <div className="sub">Watch these while you move Saturation. Bright colors clip first; stop before the bars lose detail.</div>
          </div>
        </div>
        {COLOR_BARS.map((bg) => <div key={bg} className="mon-bar" style={{ background: bg }} />)}
      </div>
    </div>
  );
}
